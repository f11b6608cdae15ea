/*
 * Loads the values chosen by the save flags when the component is enabled and writes them back
 * when Save is called, all under the same key.
 */
#include "game/core/PlayerPrefsButton.h"

#include "engine/io/PlayerPrefs.h"

namespace Game {

using Engine::PlayerPrefs;

void PlayerPrefsButton::OnEnable() {
    // The current value doubles as the default.
    if (saveBool) _bool = PlayerPrefs::GetInt(key, _bool ? 1 : 0) != 0;
    if (saveFloat) _float = PlayerPrefs::GetFloat(key, _float);
    if (saveString) _string = PlayerPrefs::GetString(key, _string);
}

void PlayerPrefsButton::Save() {
    if (saveBool) PlayerPrefs::SetInt(key, _bool ? 1 : 0);
    if (saveFloat) PlayerPrefs::SetFloat(key, _float);
    if (saveString) PlayerPrefs::SetString(key, _string);
    PlayerPrefs::Save();
}

} // namespace Game

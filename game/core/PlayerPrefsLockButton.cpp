#include "game/core/PlayerPrefsLockButton.h"

#include "engine/io/PlayerPrefs.h"
#include "game/core/WidgetCollider.h"

namespace Game {

using Engine::PlayerPrefs;

void PlayerPrefsLockButton::Awake() {
    _bool = PlayerPrefs::GetInt(key, _bool ? 1 : 0) != 0;
    SetButton();
}

// Our widgets redraw from their state every frame, so the button needs no hide-and-show here.
void PlayerPrefsLockButton::SetButton() {
    if (buttonCollider) WidgetCollider::SetEnabled(buttonCollider.Get(), !_bool);
}

void PlayerPrefsLockButton::OnClick() {
    _bool = true;
    PlayerPrefs::SetInt(key, 1);
    PlayerPrefs::Save();
    SetButton();
}

void PlayerPrefsLockButton::Save() {
    PlayerPrefs::SetInt(key, _bool ? 1 : 0);
    PlayerPrefs::Save();
}

} // namespace Game

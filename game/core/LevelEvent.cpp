/*
 * Picks one flag by loaded level and stores it in curValue first, so the event's listeners already
 * see the new value.
 */
#include "game/core/LevelEvent.h"

#include "engine/core/GameObject.h"
#include "game/core/MnLoader.h"

namespace Game {

void LevelEvent::Adjust() {
    int level = MnLoader::loadedLevel;
    curValue = level >= 0 && level < static_cast<int>(levelValues.size()) ? levelValues[level] : defaultValue;
    if (eventTarget.useEvent) onCall.Invoke();
    if (eventTarget.objToggle) gameObject()->SetActive(curValue);
}

} // namespace Game

/*
 * Tests the level once, in Awake; with `less` and a `qualityLevel` of 2, levels 0 and 1 raise the
 * event and 2 does not.
 */
#include "game/core/QualityEvent.h"

#include "engine/render/QualitySettings.h"

namespace Game {

void QualityEvent::Awake() {
    int level = Engine::QualitySettings::GetQualityLevel();
    bool hit = condition == QualityCondition::equal ? level == qualityLevel : condition == QualityCondition::less && level < qualityLevel;
    if (hit) onCall.Invoke();
}

} // namespace Game

/*
 * Checks once, in Awake: with a `qualityLevel` of 2, level 1 hides the object and level 2 leaves
 * it alone.
 */
#include "game/core/QualityMinimum.h"

#include "engine/core/GameObject.h"
#include "engine/render/QualitySettings.h"

namespace Game {

void QualityMinimum::Awake() {
    int level = Engine::QualitySettings::GetQualityLevel();
    if (level < qualityLevel) gameObject()->SetActive(false);
}

} // namespace Game

/*
 * Compares the level once, in Awake, so a later quality change does not re-evaluate the object.
 */
#include "game/core/QualityEqual.h"

#include "engine/core/GameObject.h"
#include "engine/render/QualitySettings.h"

namespace Game {

void QualityEqual::Awake() {
    int level = Engine::QualitySettings::GetQualityLevel();
    if (level != qualityLevel) gameObject()->SetActive(false);
}

} // namespace Game

#pragma once
// Hides its object when it comes to life below the quality level `qualityLevel`. It only hides, never shows.
#include "engine/core/Component.h"

namespace Game {

class QualityMinimum : public Engine::Component {
    ROADVEX_TYPE(QualityMinimum)
public:
    int qualityLevel = 0;
    void Awake() override;
};

} // namespace Game

#pragma once
// Hides its object when it comes to life at another quality level than `qualityLevel`. It only hides, never shows.
#include "engine/core/Component.h"

namespace Game {

class QualityEqual : public Engine::Component {
    ROADVEX_TYPE(QualityEqual)
public:
    int qualityLevel = 0;
    void Awake() override;
};

} // namespace Game

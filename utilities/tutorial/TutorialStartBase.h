#pragma once
// Starts its tutorial shortly after the scene starts, once the screens around it have settled.
#include <string>

#include "engine/core/Component.h"

namespace Utilities::Tutorial {

class TutorialStartBase : public Engine::Component {
    ROADVEX_TYPE(TutorialStartBase)
public:
    std::string tutorialName;
    void Start() override;
    void StartTutorialNow();
};

} // namespace Utilities::Tutorial

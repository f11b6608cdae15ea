#pragma once
// The loading scene's component: fades in, loads SceneLoader's target in the background with a
// progress bar and a percent label, waits, fades out and lets the new scene take over.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Engine::UI {
class Slider;
class TextGraphic;
}

namespace Utilities {

class LoadingScreenBase : public Engine::Component {
    ROADVEX_TYPE(LoadingScreenBase)
public:
    Engine::Ref<Engine::UI::Slider> progressBar;
    Engine::Ref<Engine::UI::TextGraphic> percentLoaded;
    float fakeDelayBeforeStart = 0;
    float fakeDelayAfterLoad = 0;
    bool loadCompleted = false;

    void Start() override;
    Engine::Routine StartLoad();

private:
    void Show(float progress);
};

class LoadingScreen : public LoadingScreenBase {
    ROADVEX_TYPE(LoadingScreen)
};

} // namespace Utilities

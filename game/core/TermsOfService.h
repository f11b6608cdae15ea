#pragma once
// The first scene asks once for the terms of service to be accepted, then hands over to the
// next scene through its loader helper.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/LoaderHelper.h"

namespace Game {

class TermsOfService : public Engine::Component {
    ROADVEX_TYPE(TermsOfService)
public:
    static constexpr float kWait = 1.0f;
    // The games-service adapter's sign-in, started before the wait; empty without the adapter.
    static inline std::function<void()> startSignIn;

    Engine::Ref<Engine::GameObject> termsOfServiceCanvas;
    Engine::Ref<LoaderHelper> loader;

    void ContinueButton();
    // On this platform there is no tracking prompt; it only makes sure the settings manager
    // exists.
    void ShowAppleATT();

    void Start() override;

private:
    Engine::Routine Run();
    void LoadNext();
};

} // namespace Game

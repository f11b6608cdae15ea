#pragma once
// A test aid: at its first frame it sends "OnGamePause" (sub-type "0", object = its flag).
#include "engine/core/Component.h"

namespace Game {

class MsnTest : public Engine::Component {
    ROADVEX_TYPE(MsnTest)
public:
    bool value = false;

    void Start() override;
    void OnCalled(bool value);
};

} // namespace Game

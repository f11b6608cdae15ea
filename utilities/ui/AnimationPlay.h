#pragma once
// Plays one preset when its object starts and raises onComplete when it ends.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "utilities/ui/AnimationBase.h"

namespace Utilities::UI {

class AnimationPlay : public Engine::Component {
    ROADVEX_TYPE(AnimationPlay)
public:
    AnimationPtr anim;
    Engine::Event<> onComplete;
    void Start() override;
};

} // namespace Utilities::UI

#pragma once
// Turns a preset into one tween sequence on an object: play it, or play it and then deactivate
// the object.
#include <functional>

#include "engine/tween/Sequence.h"
#include "utilities/ui/AnimationBase.h"

namespace Engine { class Transform; }

namespace Utilities::UI {

class AnimationExtensions {
public:
    static Engine::Tween::SequencePtr AnimationPlay(Engine::Transform* transform, const AnimationBase* animation,
                                                    std::function<void()> onComplete = nullptr, float delay = 0);
    static void Hide(Engine::Transform* transform, const AnimationBase* animation, std::function<void()> onComplete = nullptr,
                     float delay = 0);
    // The one tween of a step, or none (a colour step with nothing to colour, say).
    static Engine::Tween::TweenPtr HandleTween(Engine::Transform* transform, const AnimationBase::Animation& step);

private:
    static Engine::Tween::SequencePtr Build(Engine::Transform* transform, const AnimationBase* animation, float delay, bool hiding);
};

} // namespace Utilities::UI

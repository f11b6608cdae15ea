/*
 * Hands the preset to AnimationExtensions; the callback tests a Ref, so a component destroyed
 * during the motion raises nothing.
 */
#include "utilities/ui/AnimationPlay.h"

#include "utilities/ui/AnimationExtensions.h"

namespace Utilities::UI {

void AnimationPlay::Start() {
    Engine::Ref<AnimationPlay> self(this);
    AnimationExtensions::AnimationPlay(transform(), anim.get(), [self] { if (self) self->onComplete.Invoke(); }, 0);
}

} // namespace Utilities::UI

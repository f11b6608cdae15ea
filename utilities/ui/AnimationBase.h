#pragma once
// An animation preset: steps (fade, scale, move, rotate, colour) played as one tween sequence.
// Presets are data: built in code by content or read from JSON.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/math/Math.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace Utilities::UI {

enum class UIAnimationType { Fade = 0, Scale = 1, Move = 2, Rotate = 3, Color = 4 };
enum class UIAnimationEaseType { Ease = 0, AnimationCurve = 1 };

class AnimationBase {
public:
    virtual ~AnimationBase() = default;

    struct Animation {
        UIAnimationType animationType = UIAnimationType::Fade;
        UIAnimationEaseType animationEaseType = UIAnimationEaseType::Ease;
        Engine::Tween::Ease ease = Engine::Tween::Ease::OutQuad;
        Engine::Tween::AnimationCurve curve;
        bool relative = false;
        bool join = true;
        float duration = 1;
        float delay = 0;
        Engine::Tween::RotateMode rotateMode = Engine::Tween::RotateMode::Fast;
        bool rotateLocal = false;
        bool moveLocal = false;
        bool enableFrom = false;
        Engine::Vector3 moveFrom{0, 0, 0}, moveTo{0, 0, 0};
        Engine::Vector3 rotateFrom{0, 0, 0}, rotateTo{0, 0, 0};
        Engine::Vector3 scaleFrom{0, 0, 0}, scaleTo{0, 0, 0};
        float fadeFrom = 0, fadeTo = 0;
        Engine::Color colorFrom{0, 0, 0, 0}, colorTo{0, 0, 0, 0};
    };

    std::string name;
    bool unscaledTime = true;
    float delay = 0;
    bool loop = false;
    Engine::Tween::LoopType loopType = Engine::Tween::LoopType::Restart;
    int loopCount = -1;
    std::vector<Animation> animations;

    // Tolerant: missing members keep their defaults, unknown ones are ignored.
    static std::shared_ptr<AnimationBase> FromJson(const Engine::Json& j);
};

// The game's preset class.
class Animation : public AnimationBase {};

using AnimationPtr = std::shared_ptr<const AnimationBase>;

} // namespace Utilities::UI

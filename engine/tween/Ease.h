#pragma once
// Named easing curves; the default ease of every tween is OutQuad.
#include <string_view>

namespace Engine::Tween {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic,
    InBounce, OutBounce, InOutBounce,
};

// Maps t in 0..1 to eased progress (0 at 0 and 1 at 1; Back and Elastic overshoot in between).
float Evaluate(Ease ease, float t);
// "OutQuad", "Linear", ...; unknown names give OutQuad.
Ease EaseFromName(std::string_view name);

} // namespace Engine::Tween

#pragma once
// A keyframe curve (cubic Hermite between keys), used as a custom ease.
#include <vector>

namespace Engine::Tween {

struct Keyframe {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    void AddKey(Keyframe k);
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    // Clamped to the first and last key outside their range; 0 with no keys.
    float Evaluate(float t) const;

private:
    std::vector<Keyframe> keys_;
};

} // namespace Engine::Tween

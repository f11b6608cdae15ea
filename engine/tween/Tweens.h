#pragma once
// The tween manager: creates tweens, advances the running ones once per frame (after LateUpdate,
// before drawing) and kills them by target. New tweens play at once.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace Engine { class Transform; }

namespace Engine::Tween {

enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

class Tweens {
public:
    template <class T>
    static std::shared_ptr<Tweener<T>> To(std::function<T()> get, std::function<void(const T&)> set, T end, float duration,
                                          const Object* target = nullptr) {
        auto t = std::make_shared<Tweener<T>>(std::move(get), std::move(set), end, duration);
        t->SetTarget(target);
        Register(t);
        return t;
    }
    static SequencePtr NewSequence(const Object* target = nullptr);
    static TweenPtr DelayedCall(float delay, std::function<void()> fn, bool unscaled = false);

    // Transform shortcuts.
    static std::shared_ptr<Tweener<Vector3>> Move(Transform* t, Vector3 to, float duration);
    static std::shared_ptr<Tweener<Vector3>> MoveLocal(Transform* t, Vector3 to, float duration);
    static std::shared_ptr<Tweener<Vector3>> Scale(Transform* t, Vector3 to, float duration);
    static std::shared_ptr<Tweener<Vector3>> Rotate(Transform* t, Vector3 eulerTo, float duration,
                                                    RotateMode mode = RotateMode::Fast, bool local = false);

    // Kills every root tween or sequence whose target is `target`; returns how many.
    static int Kill(const Object* target, bool complete = false);
    static void KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
    static int PlayingCount();

    // One frame; the manager installs itself on the frame loop, tests may also call it.
    static void Update(float scaledDelta, float unscaledDelta);
    static void Register(const TweenPtr& tween);

private:
    static void EnsureHooked();
};

} // namespace Engine::Tween

#pragma once
// A timeline of tweens. Append places after everything so far, Join at the start of the item
// added last, Insert at a given time.
#include <memory>
#include <vector>

#include "engine/tween/TweenBase.h"

namespace Engine::Tween {

class Sequence : public TweenBase {
public:
    Sequence& Append(const TweenPtr& tween);
    Sequence& Join(const TweenPtr& tween);
    Sequence& Insert(float atTime, const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);

    float CycleDuration() const override { return duration_; }
    size_t Count() const { return items_.size(); }

protected:
    void Startup() override {}
    void Render(float t, int loop) override;

private:
    struct Item {
        float start;
        TweenPtr tween;
        std::function<void()> callback;
        bool fired = false;
    };
    void Add(float start, TweenPtr tween);
    std::vector<Item> items_;
    float duration_ = 0;
    float lastStart_ = 0;
    float lastRendered_ = -1;
};

using SequencePtr = std::shared_ptr<Sequence>;

} // namespace Engine::Tween

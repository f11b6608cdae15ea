#pragma once
// The special offer's countdown: starts at 80,000 s with every visit and never runs out (under
// 100 s it jumps back to 10,000 s).
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/TextGraphic.h"

namespace Game {

class OfferCounter : public Engine::Component {
    ROADVEX_TYPE(OfferCounter)
public:
    Engine::Ref<Engine::UI::TextGraphic> label;

    void Update() override;
    float timer() const { return timer_; }
    // Whole hours (past 24 too), minutes and seconds, two digits at least: "22:13:20".
    static std::string Format(double seconds);

private:
    float timer_ = 80000;
};

} // namespace Game

#pragma once
// Bridges a toolkit input axis to the widget it sits on. For now it only takes its place in the
// per-axis binding stack while enabled; the race controls give it its axis handling.
#include "game/core/AxisBindingBase.h"

namespace Game {

class UIAxisBinding : public AxisBindingBase {
    ROADVEX_TYPE(UIAxisBinding)
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Game

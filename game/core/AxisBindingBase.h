#pragma once
// What the per-axis binding stack reads and writes of an axis binding; the on-screen controls'
// UIAxisBinding derives from it.
#include <string>

#include "engine/core/Component.h"

namespace Game {

class AxisBindingBase : public Engine::Component {
    ROADVEX_TYPE(AxisBindingBase)
public:
    std::string axisName;
    bool isDepth = false;  // takes part in the stack
    bool isFront = true;   // reacts to its axis only while true
};

} // namespace Game

#pragma once
// Shows or hides its own object by the flag of a message (sub-type, flag) of its own sub-type.
// Toggle() hides every toggle of its group, itself included, and then shows its own object, so the
// one toggled last stays visible.
#include "game/core/MsnBase.h"

namespace Game {

class MsnToggle : public MsnBase {
    ROADVEX_TYPE(MsnToggle)
public:
    void Register(bool value) override;
    void Receive(const std::string& sub, bool flag);
    void Toggle();
};

} // namespace Game

#pragma once
// Waits until a predicate holds or a time-out of game time runs out, whichever comes first.
// Once timed out it stays done and calls the time-out action again on every later poll.
#include <functional>

#include "engine/core/Routine.h"

namespace Utilities {

class WaitForDone : public Engine::CustomYieldInstruction {
public:
    WaitForDone(float timeout, std::function<bool()> predicate, std::function<void()> onTimeOut = nullptr)
        : remaining_(timeout), predicate_(std::move(predicate)), onTimeOut_(std::move(onTimeOut)) {}

    bool KeepWaiting() override { return !IsDone(); }
    bool IsDone();
    float Remaining() const { return remaining_; }

private:
    float remaining_;
    std::function<bool()> predicate_;
    std::function<void()> onTimeOut_;
};

} // namespace Utilities

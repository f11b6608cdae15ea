#include "utilities/core/WaitForDone.h"

#include "engine/core/Time.h"

namespace Utilities {

bool WaitForDone::IsDone() {
    remaining_ -= Engine::Time::deltaTime();
    if (remaining_ <= 0.0f) {
        // Timed out: the predicate is not asked on this poll.
        if (onTimeOut_) onTimeOut_();
        return true;
    }
    return predicate_ && predicate_();
}

} // namespace Utilities

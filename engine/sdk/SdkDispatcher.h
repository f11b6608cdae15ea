#pragma once
// Where the phone-service stand-ins deliver their answers: on the main thread, at most one per
// frame, never inside the call that caused them. The frame loop calls Update once per frame.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <vector>

namespace Engine::Sdk {

class SdkDispatcher {
public:
    using Action = std::function<void()>;

    // The dispatcher the frame loop drives with unscaled engine time, at the start of every
    // frame; a runtime reset empties it and sets its clock back with the engine's.
    static SdkDispatcher& Main();

    // Runs `action` on the first frame at least `delaySeconds` from now, after everything
    // posted earlier that is due by then.
    void Post(Action action, double delaySeconds = 0);
    // The same, dropped unheard when `owner` has gone by then (a stand-in destroyed meanwhile).
    void Post(std::weak_ptr<const void> owner, Action action, double delaySeconds = 0);
    // Moves the clock to `now` (unscaled seconds) and runs at most one due action.
    // Returns whether one ran.
    bool Update(double now);
    double Now() const { return now_; }
    size_t Pending() const { return queue_.size(); }
    // Drops everything pending and sets the clock back to 0.
    void Clear();

private:
    struct Item {
        double due;
        std::uint64_t order;
        Action action;
    };
    struct Later {
        bool operator()(const Item& a, const Item& b) const {
            return a.due != b.due ? a.due > b.due : a.order > b.order;
        }
    };
    std::priority_queue<Item, std::vector<Item>, Later> queue_;
    double now_ = 0;
    std::uint64_t nextOrder_ = 0;
};

} // namespace Engine::Sdk

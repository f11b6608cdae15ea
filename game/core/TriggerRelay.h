#pragma once
// Base of the trigger-volume relays: colliders qualify by object name or tag; a qualifying entry
// counts up and raises `onEnter`, an exit counts down and raises `onExit` once the count is 0 or
// below, that is when the last qualifying collider has left.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Game {

class TriggerRelay : public Engine::Component {
public:
    std::string otherName = "null";
    std::string otherTag = "null";
    Engine::Event<> onEnter;
    Engine::Event<> onExit;
    int count = 0;  // runtime

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

protected:
    // With `holdAtZero` a stray exit cannot drive the count below 0.
    explicit TriggerRelay(bool holdAtZero) : holdAtZero_(holdAtZero) {}

private:
    bool Qualifies(const Engine::Collider& other) const;
    bool holdAtZero_;
};

} // namespace Game

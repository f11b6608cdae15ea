#pragma once
// Raises `onCall` on a message (sub-type) of its own sub-type.
#include "engine/core/Event.h"
#include "game/core/MsnBase.h"

namespace Game {

class MsnEventPlain : public MsnBase {
    ROADVEX_TYPE(MsnEventPlain)
public:
    Engine::Event<> onCall;

    void Register(bool value) override;
    void Receive(const std::string& sub);
};

} // namespace Game

#pragma once
// Runs its call list `onCall` on a message (sub-type, flag) of its own sub-type, whatever the flag.
#include "engine/core/Event.h"
#include "game/core/MsnBase.h"

namespace Game {

class DelegateMsn : public MsnBase {
    ROADVEX_TYPE(DelegateMsn)
public:
    Engine::Event<> onCall;

    void Register(bool value) override;
    void Receive(const std::string& sub, bool flag);
};

} // namespace Game

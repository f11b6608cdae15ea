#pragma once
// Raises `onCall` with the object of a message (sub-type, object) of its own sub-type.
#include <any>
#include "game/core/TypedEvents.h"
#include "game/core/MsnBase.h"

namespace Game {

class MsnEventObjU : public MsnBase {
    ROADVEX_TYPE(MsnEventObjU)
public:
    EventObject onCall;

    void Register(bool value) override;
    void Receive(const std::string& sub, const std::any& obj);
};

} // namespace Game

/*
 * Picks the message shape by `type`: the switch passes one field with its own C++ type, or the
 * event name alone, and the other fields are ignored.
 */
#include "game/core/MsnBroadcast.h"

#include "engine/core/Messenger.h"

namespace Game {

void MsnBroadcast::Broadcast() {
    using Engine::Messenger;
    switch (type) {
    case ParameterType::None: Messenger::Broadcast(eventName); break;
    case ParameterType::Bool: Messenger::Broadcast(eventName, _bool); break;
    case ParameterType::Int: Messenger::Broadcast(eventName, _int); break;
    case ParameterType::Float: Messenger::Broadcast(eventName, _float); break;
    case ParameterType::String: Messenger::Broadcast(eventName, _string); break;
    default: break;  // a type outside the list sends nothing
    }
}

} // namespace Game

#pragma once
// Gives a component type its execution order within each phase; declare one at namespace scope:
//   static const Game::ScriptOrder skyOrder("BoxSky", 1000);
// Such statics are built before main resets the runtime, so the order is set again after every reset.
#include "engine/core/Runtime.h"

#include <string>
#include <string_view>

namespace Game {

class ScriptOrder {
public:
    ScriptOrder(std::string_view typeName, int order) : order(order) {
        Engine::Runtime::SetExecutionOrder(typeName, order);
        Engine::Runtime::AddResetHandler([name = std::string(typeName), order] { Engine::Runtime::SetExecutionOrder(name, order); });
    }
    int order;
};

} // namespace Game

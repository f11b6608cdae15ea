#pragma once
// Gives a component type its execution order within each phase; declare one at namespace scope:
//   static const Game::ScriptOrder skyOrder("BoxSky", 1000);
#include "engine/core/Runtime.h"

#include <string_view>

namespace Game {

class ScriptOrder {
public:
    ScriptOrder(std::string_view typeName, int order) : order(order) {
        Engine::Runtime::SetExecutionOrder(typeName, order);
    }
    int order;
};

} // namespace Game

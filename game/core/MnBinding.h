#pragma once
// The key-binding stack: of all bindings of one key (or one depth axis), the one enabled last is
// live; closing it hands the key back to the one below. Bindings of other keys are not touched.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/KeyBinding.h"
#include "game/core/AxisBindingBase.h"

namespace Game {

class MnBinding {
public:
    static inline std::vector<Engine::Ref<Engine::UI::KeyBinding>> keyList;
    static inline std::vector<Engine::Ref<AxisBindingBase>> axisList;

    static void Add(Engine::UI::KeyBinding* binding);
    static void Remove(Engine::UI::KeyBinding* binding);
    static void Add(AxisBindingBase* binding);
    static void Remove(AxisBindingBase* binding);
};

} // namespace Game

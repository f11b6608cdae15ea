/*
 * Keeps one list for keys and one for depth axes, both in the order of adding. Add switches off
 * the most recent other entry with the same key or axis name and appends the new one; Remove
 * erases the binding and switches on the most recent one left. The lists are static, so a runtime
 * reset has to clear them.
 */
#include "game/core/MnBinding.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace Game {

namespace {
// The lists hold references only; a binding destroyed without being disabled first drops out.
template <class T>
void Prune(std::vector<Engine::Ref<T>>& list) {
    std::erase_if(list, [](const Engine::Ref<T>& r) { return !r; });
}

template <class T, class Same>
T* MostRecent(std::vector<Engine::Ref<T>>& list, Same same) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it && same(**it)) return it->Get();
    return nullptr;
}

const bool kResets = [] {
    Engine::Runtime::AddResetHandler([] {
        MnBinding::keyList.clear();
        MnBinding::axisList.clear();
    });
    return true;
}();
} // namespace

void MnBinding::Add(Engine::UI::KeyBinding* binding) {
    if (!binding) return;
    Prune(keyList);
    auto key = binding->key;
    // With A and then B on one key, adding B disables A, and removing B enables A again.
    if (auto* top = MostRecent(keyList, [&](Engine::UI::KeyBinding& b) { return b.key == key && &b != binding; })) top->SetEnabled(false);
    keyList.emplace_back(binding);
    binding->SetEnabled(true);
}

void MnBinding::Remove(Engine::UI::KeyBinding* binding) {
    if (!binding) return;
    // Erasing comes before the search; otherwise the binding could find itself and be switched
    // back on.
    std::erase_if(keyList, [&](const auto& r) { return !r || r.Get() == binding; });
    auto key = binding->key;
    if (auto* top = MostRecent(keyList, [&](Engine::UI::KeyBinding& b) { return b.key == key; })) top->SetEnabled(true);
}

void MnBinding::Add(AxisBindingBase* binding) {
    // Bindings without isDepth are passed over here and in Remove, so their isFront stays
    // untouched.
    if (!binding || !binding->isDepth) return;
    Prune(axisList);
    const auto& name = binding->axisName;
    if (auto* top = MostRecent(axisList, [&](AxisBindingBase& b) { return b.axisName == name && &b != binding; })) top->isFront = false;
    axisList.emplace_back(binding);
    binding->isFront = true;
}

void MnBinding::Remove(AxisBindingBase* binding) {
    if (!binding || !binding->isDepth) return;
    std::erase_if(axisList, [&](const auto& r) { return !r || r.Get() == binding; });
    const auto& name = binding->axisName;
    if (auto* top = MostRecent(axisList, [&](AxisBindingBase& b) { return b.axisName == name; })) top->isFront = true;
}

} // namespace Game

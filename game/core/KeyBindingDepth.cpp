/*
 * Looks up the key binding once in Awake, then hands that same reference to MnBinding on enable
 * and disable.
 */
#include "game/core/KeyBindingDepth.h"

#include "engine/core/GameObject.h"
#include "game/core/MnBinding.h"

namespace Game {

void KeyBindingDepth::Awake() { binding = Engine::Ref<Engine::UI::KeyBinding>(GetComponent<Engine::UI::KeyBinding>()); }
void KeyBindingDepth::OnEnable() { MnBinding::Add(binding.Get()); }
void KeyBindingDepth::OnDisable() { MnBinding::Remove(binding.Get()); }

} // namespace Game

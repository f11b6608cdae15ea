#include "game/race/UIAxisBinding.h"

#include "game/core/MnBinding.h"

namespace Game {

void UIAxisBinding::OnEnable() { MnBinding::Add(this); }
void UIAxisBinding::OnDisable() { MnBinding::Remove(this); }

} // namespace Game

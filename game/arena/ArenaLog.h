#pragma once
// The arena's lines for the game's log, in one place so the log they reach can change once.
#include "engine/core/Log.h"

#include <string_view>

namespace Game {

inline void ArenaLog(std::string_view line) { Engine::Debug::Log(line); }

// Something a peer sent that the arena will not act on: one line, nothing changed.
inline void ArenaRefuse(std::string_view line) { Engine::Debug::LogWarning(line); }

inline const char* BoolText(bool value) { return value ? "True" : "False"; }

} // namespace Game

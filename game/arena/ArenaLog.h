#pragma once
// The arena's lines for the game's log, and refusals of what a peer sent.
#include "engine/core/Log.h"
#include "game/core/MnDebug.h"

#include <string>
#include <string_view>

namespace Game {

inline void ArenaLog(const std::string& line) { MnDebug::Log(line); }

// Something a peer sent that the arena will not act on: one line, nothing changed.
inline void ArenaRefuse(std::string_view line) { Engine::Debug::LogWarning(line); }

inline const char* BoolText(bool value) { return value ? "True" : "False"; }

} // namespace Game

#pragma once
// The phone-service adapters of the first scene; they survive every later load.
#include <string>

#include "engine/math/Vector2.h"

namespace Engine {
class GameObject;
}

namespace Content {

void BuildServiceObjects();

// Each time `screen` opens, its name goes to analytics as a screen event.
void LogScreenOnOpen(Engine::GameObject* screen, const std::string& screenName);
// The received-messages badge on `parent`: a count in a circle, hidden while it is 0.
void BuildMessageBadge(Engine::GameObject* parent, Engine::Vector2 pos);

} // namespace Content

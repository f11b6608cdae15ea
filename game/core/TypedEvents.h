#pragma once
// Scene-wired events with one argument, which the relays and scene components raise.
#include <any>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Game {

using EventBool = Engine::Event<bool>;
using EventInt = Engine::Event<int>;
using EventFloat = Engine::Event<float>;
using EventVector2 = Engine::Event<Engine::Vector2>;
using EventVector3 = Engine::Event<Engine::Vector3>;
using EventVector4 = Engine::Event<Engine::Vector4>;
// Any object reference; the bus carries objects as std::any.
using EventObject = Engine::Event<const std::any&>;

} // namespace Game

/*
 * Wraps the flag in std::any, so the message has the (text, object) shape that MsnEventObjU
 * receives.
 */
#include "game/core/MsnTest.h"

#include <any>

#include "engine/core/Log.h"
#include "engine/core/Messenger.h"

namespace Game {

void MsnTest::Start() { Engine::Messenger::Broadcast("OnGamePause", std::string("0"), std::any(value)); }

void MsnTest::OnCalled(bool v) { Engine::Debug::Log(std::string("OnCalled") + (v ? "True" : "False")); }

} // namespace Game

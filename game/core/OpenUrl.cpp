/*
 * Hands over whatever Url holds at the moment of the call.
 */
#include "game/core/OpenUrl.h"

#include "engine/sdk/LinkOpener.h"

namespace Game {

void OpenUrl::Open() { Engine::Sdk::LinkOpener::Open(Url); }

} // namespace Game

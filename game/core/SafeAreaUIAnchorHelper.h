#pragma once
// A marker the scenes put on safe-area anchored panels; it has no fields or behaviour.
#include "engine/core/Component.h"

namespace Game {

class SafeAreaUIAnchorHelper : public Engine::Component {
    ROADVEX_TYPE(SafeAreaUIAnchorHelper)
};

} // namespace Game

#pragma once
// A marker kept on screens from an older menu layout; it does nothing.
#include "engine/core/Component.h"

namespace Game {

class UIMigration : public Engine::Component {
    ROADVEX_TYPE(UIMigration)
};

} // namespace Game

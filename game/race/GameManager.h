#pragma once
// Keeps the shared emission materials that day and night changes touch. Undoing them matters only
// inside an editor, and the game never runs in one, so nothing here acts on the list.
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class Material;
}

namespace Game {

class GameManager : public Engine::Component {
    ROADVEX_TYPE(GameManager)
public:
    static inline std::vector<std::shared_ptr<Engine::Material>> sharedMaterialsToFix;
};

} // namespace Game

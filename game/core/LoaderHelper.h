#pragma once
// Lets scene events start a load: through the scene's loader (screen, notices, held dispatch) or
// straight through the engine (the ...U calls).
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace Game {

class LoaderHelper : public Engine::Component {
    ROADVEX_TYPE(LoaderHelper)
public:
    int32_t levelNo = 0;
    std::string levelName;

    // Without a loader in the scene these load directly.
    void LoadLevelNo();
    void LoadLevelName();
    void LoadLevelNoU();
    void LoadLevelNameU();
};

} // namespace Game

#pragma once
// The flag picker: one button per sprite of the flag atlas, in atlas order.
#include "engine/core/Scene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Sprite.h"
#include "utilities/core/Singleton.h"

namespace Game {

class FlagGrid : public Utilities::Singleton<FlagGrid> {
    ROADVEX_TYPE(FlagGrid)
public:
    Engine::UI::SpriteAtlasPtr flagAtlas;
    Engine::Prefab buttonTemplate;  // holds a FlagButton
    Engine::Ref<Engine::UI::GridLayoutGroup> grid;

    void Start() override;
    void Refresh();
};

} // namespace Game

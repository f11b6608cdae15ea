#pragma once
// The avatar picker: an overlay of the main menu with a grid of the selectable catalogue
// avatars, a confirm button and a button that takes a gallery photo instead.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/AvatarItem.h"
#include "utilities/core/Singleton.h"

namespace Game {

class AvatarSelection : public Utilities::Singleton<AvatarSelection> {
    ROADVEX_TYPE(AvatarSelection)
public:
    Engine::Ref<Engine::GameObject> avatarSelectionCanvas;
    Engine::Prefab cellTemplate;  // builds a cell: an AvatarItem with its image, frame and button
    Engine::Ref<Engine::Transform> avatarContent;
    Engine::Ref<Engine::UI::ScrollRect> scroll;
    int32_t selectedAvatarId = 0;

    void Prepare();
    void SelectButton();
    void SelectAvatar();
    void CloseCanvas();

    void Awake() override;

private:
    std::vector<AvatarItem*> Cells() const;
    void Mark(AvatarItem* cell);
    void Done();
};

} // namespace Game

#pragma once
// One flag of the picker; picking it makes it the player's flag at once.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"

namespace Game {

class FlagButton : public Engine::Component {
    ROADVEX_TYPE(FlagButton)
public:
    std::string id;
    Engine::Ref<Engine::UI::Image> flagSprite;
    Engine::Ref<Engine::UI::TextGraphic> flagName;
    Engine::Ref<Engine::GameObject> selectionMark;

    void Start() override;
    void OnClick();
    // The region's name for a flag code; the code itself when the table has none.
    static std::string RegionName(const std::string& code);
};

} // namespace Game

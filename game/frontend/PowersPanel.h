#pragma once
// The garage's performance panel: three bars with values, the nitro bar and the car's name.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"

namespace Game {

class PowersPanel : public Engine::Component {
    ROADVEX_TYPE(PowersPanel)
public:
    std::vector<Engine::Ref<Engine::UI::TextGraphic>> infos;  // the first shows the car's name
    std::vector<Engine::Ref<Engine::UI::Image>> sprites;      // three bars
    std::vector<Engine::Ref<Engine::UI::TextGraphic>> labels;
    Engine::Ref<Engine::UI::Image> spriteNos;
    Engine::Ref<Engine::UI::TextGraphic> labelNos;

    void Set();
};

} // namespace Game

#pragma once
// The race controls screen, as far as the round writes to it: the mission timer, the near-miss
// count and the police distance.
#include "engine/ui/Text.h"
#include "utilities/core/Singleton.h"

namespace Game {

class MnUiControl : public Utilities::Singleton<MnUiControl> {
    ROADVEX_TYPE(MnUiControl)
public:
    Engine::Ref<Engine::UI::Text> timerLabel;
    Engine::Ref<Engine::UI::Text> nearMissLabel;
    Engine::Ref<Engine::UI::Text> policeDistanceLb;

    static void Show(const Engine::Ref<Engine::UI::Text>& label, std::string text) {
        if (label) label->SetText(std::move(text));
    }
};

} // namespace Game

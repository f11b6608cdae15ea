#pragma once
// How many of the social gifts are still open, on the gifts button.
#include "engine/core/Component.h"
#include "engine/ui/TextGraphic.h"

namespace Game {

class GiftCounter : public Engine::Component {
    ROADVEX_TYPE(GiftCounter)
public:
    Engine::Ref<Engine::UI::TextGraphic> label;

    void Start() override;
    // Shows 4 - GiftCount: with three gifts it never reaches 0, kept as the menu has always shown it.
    void UpdateTime();
};

} // namespace Game

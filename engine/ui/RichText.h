#pragma once
// The rich-text label for the game's own texts; switch rich text off before showing outside text.
#include "engine/ui/TextGraphic.h"

namespace Engine::UI {

class RichText : public TextGraphic {
    ROADVEX_TYPE(RichText)
public:
    RichText() { richText_ = true; }
};

} // namespace Engine::UI

#pragma once
// The plain text label. Rich text stays off: it shows text from servers and other players.
#include "engine/ui/TextGraphic.h"

namespace Engine::UI {

class Text : public TextGraphic {
    ROADVEX_TYPE(Text)
};

} // namespace Engine::UI

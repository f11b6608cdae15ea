#pragma once
// A row of the score-board list; the panel wires its button to the board's scores.
#include <string>

#include "engine/core/Component.h"

namespace Engine::UI { class Button; class TextGraphic; }

namespace Varnu::SocialApi::Items {

class ScoreBoardItem : public Engine::Component {
    ROADVEX_TYPE(ScoreBoardItem)
public:
    Engine::Ref<Engine::UI::TextGraphic> txtScoreBoardName;
    Engine::Ref<Engine::UI::Button> btnScoreBoard;
    void Init(const std::string& name);
};

} // namespace Varnu::SocialApi::Items

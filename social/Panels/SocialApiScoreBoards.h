#pragma once
// The score-board test panel: the player's positions and sending a score.
#include "engine/core/Component.h"

namespace Engine::UI { class InputField; }

namespace Varnu::SocialApi {

class SocialApiScoreBoards : public Engine::Component {
    ROADVEX_TYPE(SocialApiScoreBoards)
public:
    Engine::Ref<Engine::UI::InputField> inputScoreBoard, inputScore;
    void ShowScoreBoard();
    void GetPositions();
    void SendScore();
};

} // namespace Varnu::SocialApi

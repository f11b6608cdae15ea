#pragma once
// The score-board test panel: the game's boards, the scores of the chosen one, the player's
// positions and sending a score.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace Engine { class GameObject; }
namespace Engine::UI { class InputField; }

namespace Varnu::SocialApi {

class SocialApiScoreBoards : public Engine::Component {
    ROADVEX_TYPE(SocialApiScoreBoards)
public:
    // Each makes one row under the container (the scene's row templates).
    std::function<Engine::GameObject*(Engine::GameObject* container)> scoreBoardItem, scoreItem;
    Engine::Ref<Engine::GameObject> scoreBoards, loadingScoreBoards, scores, loadingScores;
    Engine::Ref<Engine::UI::InputField> inputScoreBoard, inputScore;

    void Start() override;
    void GetLeaderboards();
    void GetScores(const std::string& scoreBoard);
    void ShowScoreBoard();
    void GetPositions();
    void SendScore();
};

} // namespace Varnu::SocialApi

#pragma once
// One score board: the player's own all-time place, the top three in fixed slots, the rest in a
// scrolling list, with a period list and an all-players/friends toggle.
#include <array>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "social/Requests.h"
#include "social/UI/RowList.h"

namespace Engine { class GameObject; }
namespace Engine::UI { class Dropdown; class HorizontalLayoutGroup; class Image; class ScrollRect; class TextGraphic; class Toggle; }

namespace Varnu::SocialApi::UI {

class CanvasScoreBoard : public Engine::Component {
    ROADVEX_TYPE(CanvasScoreBoard)
public:
    struct PeriodOption {
        const char* key;
        ScorePeriod period;
    };
    static constexpr std::array<PeriodOption, 4> Periods{{{"S-AllTime", ScorePeriod::all_time},
                                                          {"S-Today", ScorePeriod::today},
                                                          {"S-ThisWeek", ScorePeriod::this_week},
                                                          {"S-ThisMonth", ScorePeriod::this_month}}};

    std::string scoreBoard;

    void Init();
    void OnEnable() override;
    void SetScoreBoard(const std::string& code);
    void GetScores(ScorePeriod period, ScoreSource source);
    // Fills the slots and the list from the latest answer.
    void ShowScores(const ScoreResponse& r);
    void ShowScore(Engine::GameObject* slot, int index, const ScoreResponse::Score* score);
    void GetUserInfo();

    // "1.234." for a place, "1.234" for a score.
    static std::string PositionText(int position);
    static std::string ScoreText(int score);

    const RowList& scoreList() const { return list_; }

private:
    void OnListScrolled(float vertical);

    Engine::Ref<Engine::UI::TextGraphic> name_, order_, score_;
    Engine::Ref<Engine::UI::Image> photo_;
    Engine::Ref<Engine::UI::HorizontalLayoutGroup> orderLayout_;
    Engine::Ref<Engine::UI::Toggle> source_;
    Engine::Ref<Engine::UI::Dropdown> period_;
    std::array<Engine::Ref<Engine::GameObject>, 3> slots_;
    Engine::Ref<Engine::GameObject> box_;
    Engine::Ref<Engine::UI::ScrollRect> scrollMain_, scrollList_;
    RowList list_;
    int boardsRequest_ = 0, positionRequest_ = 0;
};

} // namespace Varnu::SocialApi::UI

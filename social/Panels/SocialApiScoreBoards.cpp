/*
 * Lists the game's score boards and, when a row's button is clicked, loads that board's scores
 * into a second list. The other actions take the board code from inputScoreBoard instead and
 * report through the message box or open the board's own screen. Replies that touch the panel hold
 * a Ref and test it; those that just show a message look VarnuSocial up again and need no panel.
 */
#include "social/Panels/SocialApiScoreBoards.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "social/Extensions.h"
#include "social/Panels/PanelReport.h"
#include "social/Panels/ScoreBoardItem.h"
#include "social/Panels/ScoreItem.h"

namespace Varnu::SocialApi {
namespace {
std::string Board(const Engine::Ref<Engine::UI::InputField>& f) { return f ? f->text() : std::string(); }
} // namespace

void SocialApiScoreBoards::Start() {
    // No board is chosen yet, so nothing is loading; a click on a board row switches this on.
    if (loadingScores) loadingScores->SetActive(false);
    GetLeaderboards();
}

void SocialApiScoreBoards::GetLeaderboards() {
    auto* social = VarnuSocial::ins();
    if (!social) return;
    Engine::Ref<SocialApiScoreBoards> self(this);
    social->GetScoreBoards([self](const ScoreBoardResponse& r) {
        if (!self) return;
        // Hidden before the status is tested, so a failed reply does not leave the indicator
        // running.
        if (self->loadingScoreBoards) self->loadingScoreBoards->SetActive(false);
        if (!r.status.isSuccess || !r.scoreBoards || !self->scoreBoards || !self->scoreBoardItem) return;
        Extensions::DeleteAllChildren(self->scoreBoards->transform());
        for (auto& board : *r.scoreBoards) {
            auto* row = self->scoreBoardItem(self->scoreBoards.Get());
            auto* item = row ? row->GetComponent<Items::ScoreBoardItem>() : nullptr;
            if (!item) continue;
            item->Init(board.name);
            // A row without a button still shows its board's name; it just cannot be clicked.
            if (!item->btnScoreBoard) continue;
            // The code is copied into the listener because board belongs to the reply, which may
            // be gone by the time of the click.
            item->btnScoreBoard->onClick.AddListener(item, [self, code = board.code] {
                if (!self) return;
                if (self->loadingScores) self->loadingScores->SetActive(true);
                self->GetScores(code);
            });
        }
    }, ScoreBoardOrder::name);
}

void SocialApiScoreBoards::GetScores(const std::string& scoreBoard) {
    // Cleared before the request goes out, so the former board's scores are not shown as the new
    // board's while it loads.
    if (scores) Extensions::DeleteAllChildren(scores->transform());
    auto* social = VarnuSocial::ins();
    if (!social) return;
    Engine::Ref<SocialApiScoreBoards> self(this);
    social->GetScores(scoreBoard, [self](const ScoreResponse& r) {
        if (!self) return;
        if (self->loadingScores) self->loadingScores->SetActive(false);
        if (!r.status.isSuccess || !r.scores || !self->scores || !self->scoreItem) return;
        for (auto& entry : *r.scores) {
            auto* row = self->scoreItem(self->scores.Get());
            // Init also starts the row's flag load, so the flag can appear later than the name and
            // score.
            if (auto* item = row ? row->GetComponent<Items::ScoreItem>() : nullptr)
                item->Init(entry.user.user_name, entry.score, entry.country_code);
        }
    }, ScorePeriod::all_time, ScoreSource::all, "");
}

void SocialApiScoreBoards::ShowScoreBoard() {
    if (auto* s = VarnuSocial::ins()) s->ShowScoreBoard(Board(inputScoreBoard));
}

void SocialApiScoreBoards::GetPositions() {
    auto* social = VarnuSocial::ins();
    if (!social) return;
    social->GetScorePosition(Board(inputScoreBoard), [](const ScorePositionResponse& r) {
        if (!r.status.isSuccess) return;
        std::string text;
        auto line = [&](const char* label, const std::optional<ScorePositionResponse::Position>& p) {
            // A period missing from the reply is printed from a default Position, so the message
            // keeps its four lines.
            ScorePositionResponse::Position v = p.value_or(ScorePositionResponse::Position{});
            // For position 3 and score 250, the first call adds "Today Position: 3 - Score: 250"
            // and a line break.
            text += std::string(label) + std::to_string(v.position) + " - Score: " + std::to_string(v.score) + "\n";
        };
        // Scores::ReadPositions also fills yesterday, last_week and last_month; they are not shown
        // here.
        line("Today Position: ", r.today);
        line("This Week Position: ", r.this_week);
        line("This Month Position: ", r.this_month);
        line("All Time Position: ", r.all_time);
        if (auto* f = VarnuSocial::Find()) f->ShowMessage(text);
    }, ScoreSource::all, "");
}

void SocialApiScoreBoards::SendScore() {
    std::string text = inputScore ? inputScore->text() : std::string();
    auto score = Extensions::TryParseInt(text);
    // Text that does not parse as a whole number sends nothing and shows no message.
    if (!score) return;
    auto* social = VarnuSocial::ins();
    if (!social) return;
    social->SendScore(*score, Board(inputScoreBoard), [](const StatusResponse& s) {
        // Both outcomes are shown here, and a failure carries the developer text rather than
        // messageUI.
        if (auto* f = VarnuSocial::Find())
            f->ShowMessage(s.isSuccess ? "Score Başarıyla kaydedildi" : "Hata: " + s.messageDeveloper);
    });
}

} // namespace Varnu::SocialApi

#include "social/Panels/SocialApiScoreBoards.h"

#include <charconv>

#include "engine/ui/InputField.h"
#include "social/Panels/PanelReport.h"

namespace Varnu::SocialApi {
namespace {
std::string Board(const Engine::Ref<Engine::UI::InputField>& f) { return f ? f->text() : std::string(); }
} // namespace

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
            ScorePositionResponse::Position v = p.value_or(ScorePositionResponse::Position{});
            text += std::string(label) + std::to_string(v.position) + " - Score: " + std::to_string(v.score) + "\n";
        };
        line("Today Position: ", r.today);
        line("This Week Position: ", r.this_week);
        line("This Month Position: ", r.this_month);
        line("All Time Position: ", r.all_time);
        if (auto* f = VarnuSocial::Find()) f->ShowMessage(text);
    }, ScoreSource::all, "");
}

void SocialApiScoreBoards::SendScore() {
    std::string text = inputScore ? inputScore->text() : std::string();
    int score = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), score);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return;
    auto* social = VarnuSocial::ins();
    if (!social) return;
    social->SendScore(score, Board(inputScoreBoard), [](const StatusResponse& s) {
        if (auto* f = VarnuSocial::Find())
            f->ShowMessage(s.isSuccess ? "Score Başarıyla kaydedildi" : "Hata: " + s.messageDeveloper);
    });
}

} // namespace Varnu::SocialApi

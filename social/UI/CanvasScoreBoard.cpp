/*
 * Shows one score board from three separate requests: SetScoreBoard looks up its title,
 * GetUserInfo the player's own place and score, and GetScores the ranking that ShowScores spreads
 * over the slots and the list. The last two read scoreBoard when they are called, so it must be
 * set before OnEnable runs them. Each request carries a number, and an answer that is no longer
 * the latest of its kind is dropped. Changing a filter repeats only GetScores.
 */
#include "social/UI/CanvasScoreBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "social/UI/FlagImage.h"
#include "social/UI/ScreenControls.h"
#include "social/UI/SocialCanvas.h"
#include "social/VarnuSocial.h"

namespace Varnu::SocialApi::UI {
namespace {
using Engine::GameObject;
using Engine::UI::TextGraphic;

// A child that is missing or has no text component is skipped, so a slot or row need not contain
// every label.
void SetChildText(GameObject* parent, const char* name, const std::string& text) {
    if (auto* go = Extensions::FindObject(parent, name))
        if (auto* t = go->GetComponent<TextGraphic>()) t->SetText(text);
}

Engine::UI::Image* ChildImage(GameObject* parent, const char* name) {
    auto* go = Extensions::FindObject(parent, name);
    return go ? go->GetComponent<Engine::UI::Image>() : nullptr;
}
} // namespace

std::string CanvasScoreBoard::PositionText(int position) { return Extensions::AddSeparator(position, ".") + "."; }
std::string CanvasScoreBoard::ScoreText(int score) { return Extensions::AddSeparator(score, "."); }

void CanvasScoreBoard::Init() {
    auto* root = gameObject();
    name_ = FindControl<TextGraphic>(root, "txt_ScoreBoard_Name");
    photo_ = FindControl<Engine::UI::Image>(root, "img_ScoreBoard_User");
    order_ = FindControl<TextGraphic>(root, "txt_ScoreBoard_Order");
    score_ = FindControl<TextGraphic>(root, "txt_ScoreBoard_Score");
    // The layout group sits on the parent of the place label, not on a named control. GetUserInfo
    // turns it off and on again around a change of text.
    if (order_)
        if (auto* parent = order_->transform()->parent())
            orderLayout_ = Engine::Ref<Engine::UI::HorizontalLayoutGroup>(parent->gameObject()->GetComponent<Engine::UI::HorizontalLayoutGroup>());
    source_ = FindControl<Engine::UI::Toggle>(root, "tgl_ScoreBoard_Source");
    period_ = FindControl<Engine::UI::Dropdown>(root, "drop_ScoreBoard_Period");
    for (int i = 0; i < 3; ++i) slots_[size_t(i)] = Engine::Ref<GameObject>(FindControl(root, "ScoreBoard_User" + std::to_string(i + 1)));
    box_ = Engine::Ref<GameObject>(FindControl(root, "box_ScoreBoard"));
    scrollMain_ = FindControl<Engine::UI::ScrollRect>(root, "scroll_Main");
    scrollList_ = FindControl<Engine::UI::ScrollRect>(root, "scroll_ScoreBoard");
    list_.Find(root, "item_ScoreBoard", "loading_ScoreBoard", "content_ScoreBoard", "lbl_ScoreBoard_NoData");

    OnClick(root, "btn_ScoreBoard_Close", this, [this] { SocialCanvas::CanvasStatus(gameObject(), false); });
    // Each filter asks again with the other one back on its default, so the toggle and the
    // period list never combine.
    if (source_)
        source_->onValueChanged.AddListener(this, [this](bool on) {
            GetScores(ScorePeriod::all_time, on ? ScoreSource::all : ScoreSource::my_friends);
        });
    if (period_)
        period_->onValueChanged.AddListener(this, [this](int index) {
            // The dropdown index is used directly as an index into Periods: entry 2 asks for
            // this_week. This holds because OnEnable adds the options in the order of that array.
            if (index >= 0 && size_t(index) < Periods.size()) GetScores(Periods[size_t(index)].period, ScoreSource::all);
        });
    if (scrollList_) scrollList_->onValueChanged.AddListener(this, [this](Engine::Vector2 p) { OnListScrolled(p.y); });
}

void CanvasScoreBoard::OnEnable() {
    GetUserInfo();
    GetScores(ScorePeriod::all_time, ScoreSource::all);
    // The options are rebuilt at each showing, which also picks up the current translations. The
    // selection goes back to all-time without notifying, as the listener would otherwise repeat
    // the GetScores call made above.
    if (period_) {
        period_->ClearOptions();
        std::vector<std::string> texts;
        for (auto& p : Periods) texts.push_back(Engine::Localization::Get(p.key));
        period_->AddOptions(texts);
        period_->SetValueWithoutNotify(0);
    }
}

// Stores the code at once but refreshes only the title. Scores already on screen stay until
// GetUserInfo and GetScores are called.
void CanvasScoreBoard::SetScoreBoard(const std::string& code) {
    scoreBoard = code;
    auto* facade = VarnuSocial::Find();
    if (!facade) return;
    // Two quick calls take numbers 1 and 2. When answer 1 arrives, the counter is already 2, so it
    // cannot overwrite the title of the newer board.
    int request = ++boardsRequest_;
    Engine::Ref<CanvasScoreBoard> self(this);
    facade->GetScoreBoards([self, request](const ScoreBoardResponse& r) {
        if (!self || request != self->boardsRequest_ || !r.status.isSuccess || !r.scoreBoards) return;
        // Stops at the first board with the code. If none matches, the title keeps its previous
        // text.
        for (auto& b : *r.scoreBoards)
            if (b.code == self->scoreBoard) return SetText(self->name_, b.name);
    }, ScoreBoardOrder::name);
}

void CanvasScoreBoard::GetUserInfo() {
    auto* facade = VarnuSocial::Find();
    if (!facade) return;
    if (photo_) photo_->sprite = facade->userPhoto;
    // Off until the new texts are in; a failed request leaves it off.
    if (orderLayout_) orderLayout_->SetEnabled(false);
    // Counted apart from the title requests, so that asking for one does not cancel the other.
    int request = ++positionRequest_;
    Engine::Ref<CanvasScoreBoard> self(this);
    facade->GetScorePosition(scoreBoard, [self, request](const ScorePositionResponse& r) {
        if (!self || request != self->positionRequest_ || !r.status.isSuccess) return;
        // An answer without an all-time entry shows the values of a default Position.
        const auto all = r.all_time.value_or(ScorePositionResponse::Position{});
        SetText(self->order_, PositionText(all.position));
        SetText(self->score_, ScoreText(all.score));
        // The layout group comes back 0.1 seconds after the texts are set. The screen may
        // disappear during that delay, hence the second test of self.
        self->Invoke("RelayoutPosition", [self] {
            if (self && self->orderLayout_) self->orderLayout_->SetEnabled(true);
        }, 0.1f);
    }, ScoreSource::all, "");
}

// Hides the box, list and slots before asking, so that results of the previous filter are not
// taken for the new ones. The number from Begin lets only the latest request reach ShowScores,
// however the answers are ordered.
void CanvasScoreBoard::GetScores(ScorePeriod period, ScoreSource source) {
    int request = list_.Begin();
    SetActive(box_, false);
    if (scrollList_) scrollList_->gameObject()->SetActive(false);
    for (auto& s : slots_) SetActive(s, false);
    auto* facade = VarnuSocial::Find();
    if (!facade) return;
    Engine::Ref<CanvasScoreBoard> self(this);
    facade->GetScores(scoreBoard, [self, request](const ScoreResponse& r) {
        if (self && self->list_.IsLatest(request)) self->ShowScores(r);
    }, period, source, "");
}

void CanvasScoreBoard::ShowScores(const ScoreResponse& r) {
    // The conditional yields a temporary vector, a copy when there are scores, and the const
    // reference keeps it alive until the method ends.
    const auto& scores = r.scores ? *r.scores : std::vector<ScoreResponse::Score>{};
    // A failed request and an empty board are treated alike: the list is told there is nothing,
    // and the box, slots and scroll view stay hidden as GetScores left them.
    bool none = !r.status.isSuccess || scores.empty();
    list_.Loaded(none);
    if (none) return;
    SetActive(box_, true);
    // With two scores the third slot stays hidden. With five, indexes 0 to 2 fill the slots and 3
    // and 4 become list rows numbered 4 and 5.
    for (size_t i = 0; i < 3 && i < scores.size(); ++i) ShowScore(slots_[i].Get(), int(i), &scores[i]);
    if (scores.size() <= 3) return;
    if (scrollList_) scrollList_->gameObject()->SetActive(true);
    for (size_t i = 3; i < scores.size(); ++i)
        if (auto* row = list_.AddRow()) ShowScore(row, int(i), &scores[i]);
}

// Fills a fixed slot or a list row alike, since both use the same child names. The index counts
// from 0 and is shown plus one. A null score only makes the slot visible.
void CanvasScoreBoard::ShowScore(GameObject* slot, int index, const ScoreResponse::Score* score) {
    if (!slot) return;
    slot->SetActive(true);
    if (!score) return;
    SetChildText(slot, "txt_userName", score->user.user_name);
    SetChildText(slot, "txt_score", std::to_string(score->score));
    auto* facade = VarnuSocial::Find();
    auto* canvas = SocialCanvas::Current();
    if (auto* photo = ChildImage(slot, "imgUserPhoto")) {
        // The player's own row takes the picture held by the facade, so it matches the one
        // GetUserInfo shows at the top. Other players get theirs by user id, or none without a
        // current canvas.
        bool own = facade && facade->user.user_id == score->user.user_id;
        photo->sprite = own ? facade->userPhoto : canvas ? canvas->AvatarFor(score->user.user_id) : nullptr;
    }
    if (auto* flag = ChildImage(slot, "img_Flag"))
        if (auto* holder = FlagImage::On(flag->gameObject())) holder->Show(score->country_code);
    SetChildText(slot, "txt_Order", std::to_string(index + 1));
}

// Passes the scrolling on to the outer view when the list is near either end: 0.03 moves the outer
// view to 0, 0.97 moves it to 1, and 0.5 does nothing.
void CanvasScoreBoard::OnListScrolled(float vertical) {
    if (!scrollMain_ || (vertical > 0.05f && vertical < 0.95f)) return;
    // A list shorter than its view reports an end without being scrolled (as it starts up).
    auto* content = scrollList_ ? scrollList_->content.Get() : nullptr;
    auto* view = scrollList_ ? scrollList_->viewRect() : nullptr;
    if (!content || !view || content->WorldRect().height <= view->WorldRect().height) return;
    float target = vertical <= 0.05f ? 0.0f : 1.0f;
    // The tween callbacks hold this copy instead of the screen, and test it because the view may
    // vanish during the one-second move.
    Engine::Ref<Engine::UI::ScrollRect> main = scrollMain_;
    // Scrolling reports many positions near an end. Stopping the running tween first keeps several
    // from pulling at the same view.
    Engine::Tween::Tweens::Kill(main.Get());
    Engine::Tween::Tweens::To<float>([main] { return main ? main->verticalNormalizedPosition() : 0.0f; },
                                     [main](const float& v) {
                                         if (main) main->SetVerticalNormalizedPosition(v);
                                     },
                                     target, 1.0f, main.Get());
}

} // namespace Varnu::SocialApi::UI

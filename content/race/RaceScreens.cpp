/*
 * Builds the user interface seen during and after a race, all on one canvas. Three builders add
 * the game components UIGame, MnUiControl and MnUiScore to that canvas, create the labels, panels
 * and bars, and store references to them in the components' fields. The layout is set here, while
 * the texts left empty here wait for values from outside. Clicks go the other way: a button's
 * listener calls a method of MnUiControl or UIHelper through a Ref that it checks first.
 */
#include "content/race/RaceScreens.h"

#include "content/Content.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/Text.h"
#include "game/core/FillMeter.h"
#include "game/core/MnLoader.h"
#include "game/frontend/UIHelper.h"
#include "game/core/TweenHelper.h"
#include "game/frontend/SettingsMenu.h"
#include "game/race/MnUiControl.h"
#include "game/race/RaceProgressBar.h"
#include "game/race/MnUiScore.h"
#include "game/race/UIGame.h"
#include "utilities/ui/UIBase.h"

using namespace Engine;
using namespace Engine::UI;

namespace Content {

namespace {
using UIKit::Colors::muted;

// Wraps the new label in a Ref<Text>, so callers can assign the result straight to a component's
// field.
Ref<Text> Plain(const std::string& name, GameObject* parent, const std::string& text, float size, Vector2 pos, Vector2 box,
                TextAnchor align = TextAnchor::MiddleCenter) {
    return Ref<Text>(UIKit::PlainLabel(name, parent, text, size, pos, box, align));
}

// The button is dereferenced unchecked, so it must not be null. The listener is moved into the
// click event and must own whatever it captures.
void OnClick(Utilities::UI::UIElement* button, std::function<void()> fn) { button->clickEvent.AddListener(std::move(fn)); }

// Start to finish along 500 units, sliding in under the top panel when the mission has a finish.
void BuildProgressBar(GameObject* canvas, Game::MnUiControl& ui) {
    auto* panel = UIKit::Node("pnl_Control_Progress", canvas, {0, 420}, {560, 40});
    // The slide starts at the height where the panel is created, 420, so it begins without a jump.
    // It ends at 250: with centred pivots the 40-unit panel then spans 230 to 270, just clear of
    // the top panel, whose lower edge is at 280.
    auto* slide = panel->AddComponent<UI::TweenPosition>();
    slide->from = {0, 420, 0};
    slide->to = {0, 250, 0};
    slide->duration = 0.4f;
    auto* tween = panel->AddComponent<Game::TweenHelper>();
    tween->uiTweener.Reset(slide);
    // The helper is handed over disabled, and MnUiControl keeps the reference needed to switch it
    // on.
    tween->SetEnabled(false);
    ui.checkpointTween.Reset(tween);
    // This small node is the origin of the track. The line's centre lies 250 to its right and the
    // line is 500 wide, so in the bar's local x the start is 0 and the finish 500. Moving or
    // resizing the line alone would break that scale.
    auto* bar = UIKit::Node("img_Control_Bar", panel, {-250, 0}, {8, 8});
    auto* line = UIKit::Node("img_Control_BarLine", bar, {250, 0}, {500, 6});
    UIKit::Panel(line, UIKit::Colors::panelLight);
    // Makes a recipe for a marker, not the marker itself. Colour and size are captured by value
    // because the prefab is stored in a component and outlives this function.
    auto marker = [](const char* name, Color color, Vector2 size) {
        return Prefab{name, [color, size](GameObject& root) {
                          UI::RectOf(&root)->sizeDelta = size;
                          UIKit::Panel(&root, color);
                      }};
    };
    auto* progress = bar->AddComponent<Game::CheckPointsUI>();
    progress->car = marker("img_Control_CarMarker", Color::white(), {14, 22});
    progress->flag = marker("img_Control_Flag", Color(0.98f, 0.49f, 0.13f, 1), {6, 26});
    auto* police = bar->AddComponent<Game::PoliceCarUI>();
    police->markerTemplate = marker("img_Control_PoliceMarker", Color(0.2f, 0.4f, 1, 1), {14, 22});
    police->tempPos = {0, -12, 0};
}

void BuildControls(GameObject* canvas) {
    auto* ui = canvas->AddComponent<Game::MnUiControl>();
    auto* top = UIKit::Node("pnl_Control_Top", canvas, {0, 320}, {1280, 80});
    ui->startTimer = Plain("lb_Control_Start", canvas, "", 96, {0, 80}, {400, 140});
    // Hidden from the start, so the large, still empty countdown text stays out of the view until
    // it is activated.
    ui->startTimer->gameObject()->SetActive(false);
    ui->speedLabel = Plain("lb_Control_Speed", top, "0", 34, {-520, 0}, {200, 60});
    ui->distanceLabel = Plain("lb_Control_Distance", top, "000", 34, {-300, 0}, {200, 60});
    ui->timerLabel = Plain("lb_Control_Timer", top, "", 34, {0, 0}, {200, 60});
    ui->nearMissLabel = Plain("lb_Control_NearMiss", top, "0", 34, {300, 0}, {200, 60});
    ui->policeDistanceLb = Plain("lb_Control_Police", top, "", 30, {520, 0}, {220, 60});
    // The list's element type is deduced from the first entry alone, so that one must keep its
    // std::pair; the bare braces after it convert to the same type. Each x repeats that of a value
    // label above, and the two must change together.
    for (auto [name, x] : {std::pair{"KM/H", -520.0f}, {"KM", -300.0f}, {"TIME", 0.0f}, {"NEAR MISS", 300.0f}, {"POLICE", 520.0f}}) {
        auto* cap = UIKit::PlainLabel(std::string("lb_Control_") + name, top, name, 16, {x, -30}, {200, 24});
        cap->color = muted;
    }
    auto* pause = UIKit::Button("btn_Control_Pause", canvas, "II", {590, 250}, {70, 70}, UIKit::Colors::panelLight);
    ui->pauseButton.Reset(pause->gameObject());
    // The saved control and layout settings; nothing of it shows in this screen yet.
    auto* settings = UIKit::Node("pnl_Control_Settings", canvas, {0, 0}, {10, 10});
    ui->settingsMenu.Reset(settings->AddComponent<Game::SettingsMenu>());
    settings->SetActive(false);
    BuildProgressBar(canvas, *ui);
    // The listener captures this Ref rather than the raw pointer, so a click with an empty Ref
    // does nothing.
    Ref<Game::MnUiControl> uiRef(ui);
    OnClick(pause, [uiRef] {
        if (uiRef) uiRef->PauseButton();
    });
}

void BuildGauges(GameObject* canvas) {
    auto* game = canvas->AddComponent<Game::UIGame>();
    auto* meterGo = UIKit::Node("img_Game_Speed", canvas, {-480, -300}, {300, 18});
    UIKit::Panel(meterGo, UIKit::Colors::panel);
    auto* fillGo = UIKit::Node("img_Game_SpeedFill", meterGo, {0, 0}, {300, 18});
    auto* fill = UIKit::Panel(fillGo, UIKit::Colors::accent, "Square");
    // The fill covers the whole meter, so its visible part must come from fillAmount, which the
    // Filled type puts to use. It starts at 0, an empty bar.
    fill->type = Engine::UI::Image::Type::Filled;
    fill->fillAmount = 0;
    auto* meter = meterGo->AddComponent<Game::FillMeter>();
    meter->fill.Reset(fill);
    // No label: the controls screen shows the speed, and one number is enough.
    game->speed.Reset(meter);
    auto* badge = UIKit::PlainLabel("lb_Game_Speed100", canvas, "100+", 28, {-480, -265}, {160, 40});
    badge->color = UIKit::Colors::accent;
    // The badge's wording is fixed, so UIGame receives the whole object instead of a Text to write
    // to.
    game->speed100.Reset(badge->gameObject());
}

void BuildScore(GameObject* canvas) {
    auto* score = canvas->AddComponent<Game::MnUiScore>();
    Ref<Game::UIHelper> helper(canvas->AddComponent<Game::UIHelper>());
    // Turns a UIHelper method into a click handler. The inner lambda copies both the Ref and the
    // method pointer, since `call` itself is gone once this function returns.
    auto call = [helper](void (Game::UIHelper::*handler)()) {
        return [helper, handler] {
            if (helper) (helper.Get()->*handler)();
        };
    };
    auto* panel = UIKit::Node("pnl_Score", canvas, {0, 0}, {760, 560});
    UIKit::Panel(panel, UIKit::Colors::panel);
    score->refScorePanel.Reset(panel);
    score->missionStatusLb = Plain("lb_Score_Status", panel, "", 30, {-150, 240}, {300, 50});
    score->missionInfoLb = Plain("lb_Score_Mission", panel, "", 30, {130, 240}, {360, 50});
    // Pointers to members let one loop fill different fields of MnUiScore. `value` may be null for
    // a row without a figure, but `prize` is used unchecked and must be set.
    struct Line {
        const char* name;
        const char* caption;
        Ref<Text> Game::MnUiScore::*value;
        Ref<Text> Game::MnUiScore::*prize;
    };
    const Line lines[] = {{"Distance", "Distance", &Game::MnUiScore::totalDistanceLb, &Game::MnUiScore::totalDistancePrizeLb},
                          {"TopSpeed", "Top speed", &Game::MnUiScore::topSpeedLb, &Game::MnUiScore::topSpeedPrizeLb},
                          {"Time", "Time", &Game::MnUiScore::timeLb, &Game::MnUiScore::timePrizeLb},
                          {"NearMiss", "Near misses", &Game::MnUiScore::overtakesLb, &Game::MnUiScore::overtakesPrizeLb},
                          {"Bonus", "Mission bonus", nullptr, &Game::MnUiScore::missionPrizeLb}};
    // Rows step down by 48: 170, 122, 74, 26 and -22. A sixth would land at -70 and run into the
    // score total at -80, so adding one means moving what lies below.
    float y = 170;
    for (auto& l : lines) {
        auto* cap = UIKit::PlainLabel(std::string("lb_Score_") + l.name + "Caption", panel, l.caption, 24, {-230, y}, {240, 40},
                                      TextAnchor::MiddleLeft);
        cap->color = muted;
        // The mission bonus row has no measured figure, only a prize, so its middle column stays
        // empty.
        if (l.value) score->*l.value = Plain(std::string("lb_Score_") + l.name, panel, "", 24, {40, y}, {200, 40});
        score->*l.prize = Plain(std::string("lb_Score_") + l.name + "Prize", panel, "", 24, {250, y}, {160, 40});
        y -= 48;
    }
    UIKit::PlainLabel("lb_Score_TotalCaption", panel, "Score", 26, {-230, -80}, {240, 44}, TextAnchor::MiddleLeft);
    score->totalScoreLb = Plain("lb_Score_Total", panel, "", 30, {40, -80}, {200, 44});
    score->totalPrizeLb = Plain("lb_Score_Prize", panel, "", 30, {250, -80}, {160, 44});
    auto* best = UIKit::PlainLabel("lb_Score_Best", panel, "NEW BEST", 22, {-10, -120}, {200, 30});
    best->gameObject()->SetActive(false);
    score->bestScoreIcon.Reset(best->gameObject());

    // The reward wheel: nine segments and a swinging arrow. The segments stay when the draw hides
    // the wheel's visuals, so the arrow comes to rest over the multiplier it drew.
    // Each multiplier stands at both places the arrow can stop for it.
    auto* wheel = UIKit::Node("pnl_Score_Wheel", panel, {0, -175}, {500, 40});
    // Counts on across both loops, so every label gets its own name even when two show the same
    // multiplier.
    int i = 0;
    for (const auto& seg : Game::MnUiScore::Segments())
        for (int x : seg.xPosUI)
            UIKit::PlainLabel("lb_Score_Wheel" + std::to_string(i++), wheel, "x" + std::to_string(seg.mult), 20,
                              {static_cast<float>(x), 0}, {44, 34});
    // The arrow is a child of the panel, not of the wheel. Both are placed from the panel's
    // centre, and the wheel sits at x 0, so an arrow x and a segment x mean the same spot.
    // Shifting the wheel sideways would make the arrow point at the wrong multiplier.
    auto* arrow = UIKit::Node("img_Score_Arrow", panel, {-215, -150}, {16, 24});
    UIKit::Panel(arrow, UIKit::Colors::accent, "Square");
    score->adsArrow.Reset(arrow);
    auto* watch = UIKit::Button("btn_Score_Watch", panel, "Watch video", {0, -225}, {260, 50});
    OnClick(watch, call(&Game::UIHelper::ScoreWindowWatch));
    score->adsButton.Reset(watch->gameObject());

    // The row hangs on the canvas rather than on the score panel, so it can be shown separately.
    // It starts hidden, with its top edge at -285, just under the panel's lower edge at -280.
    auto* buttons = UIKit::Node("pnl_Score_Buttons", canvas, {0, -320}, {760, 70});
    score->refAlphaButtons.Reset(buttons);
    buttons->SetActive(false);
    auto* home = UIKit::Button("btn_Score_Home", buttons, "Home", {-140, 0}, {220, 60}, UIKit::Colors::panelLight);
    OnClick(home, call(&Game::UIHelper::HomeButton));
    auto* again = UIKit::Button("btn_Score_Again", buttons, "Again", {140, 0}, {220, 60});
    OnClick(again, call(&Game::UIHelper::AgainButton));

    // A sibling of the score panel with its own reference, so MnUiScore can switch either one
    // without touching the other.
    auto* cont = UIKit::Node("pnl_Continue", canvas, {0, 0}, {560, 320});
    UIKit::Panel(cont, UIKit::Colors::panel);
    score->refContinuePanel.Reset(cont);
    UIKit::PlainLabel("lb_Continue_Title", cont, "Continue?", 36, {0, 110}, {400, 60});
    // The "10" is only the opening text; MnUiScore holds the label and the bar below it.
    score->continueTimerLb = Plain("lb_Continue_Timer", cont, "10", 48, {0, 40}, {200, 70});
    auto* barGo = UIKit::Node("img_Continue_Bar", cont, {0, -20}, {400, 14});
    auto* bar = UIKit::Panel(barGo, UIKit::Colors::accent, "Square");
    bar->type = Engine::UI::Image::Type::Filled;
    score->continueBar.Reset(bar);
    auto* cw = UIKit::Button("btn_Continue_Watch", cont, "Watch video", {-120, -100}, {220, 56});
    OnClick(cw, call(&Game::UIHelper::ContinueWatchButton));
    auto* no = UIKit::Button("btn_Continue_No", cont, "No thanks", {120, -100}, {200, 56}, UIKit::Colors::panelLight);
    OnClick(no, call(&Game::UIHelper::ContinueNoButton));
}
} // namespace

// No builder reads what another made, so their order decides only the order of components and
// children on the canvas.
void BuildRaceScreens() {
    auto* canvas = UIKit::Canvas("RaceCanvas", 10);
    BuildGauges(canvas);
    BuildControls(canvas);
    BuildScore(canvas);
}

} // namespace Content

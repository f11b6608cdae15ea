/*
 * Builds small UI trees, runs a frame and reads the draw list that comes out: the order of
 * commands, their colours, clips, text runs and texture coordinates. The list is fetched again
 * after a later frame, since each frame makes a new one. Boxes carry an image of their own, so the
 * text tests switch it off to leave only text commands. Rich text parsing and atlas lookup are
 * checked directly, without drawing.
 */
#include <functional>
#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontMetrics.h"
#include "engine/render/Texture.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "UIFixture.h"

using namespace Engine;
using namespace Engine::UI;

using Drawing = RoadvexTest::UITest;

TEST_F(Drawing, CanvasesInOrderGroupsClipsAndOverlayLast) {
    auto* top = MakeCanvas("Top", 3);
    Box("OnTop", top, {0, 0}, {10, 10})->GetComponent<UI::Image>()->color = Color::red();
    auto* panel = Box("Panel", canvasGo, {0, 0}, {100, 100});
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    panel->AddComponent<RectMask>();
    auto* inner = Box("Inner", panel, {100, 0}, {100, 100});
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // Draws in immediate mode from OnGUI, so its rectangle comes from no canvas at all.
    struct Overlay : Component {
        ROADVEX_TYPE(Overlay)
    public:
        void OnGUI() override { GUI::DrawRect({0, 0, 5, 5}, Color::blue()); }
    };
    GameObject::Create("GUI")->AddComponent<Overlay>();
    Frames(1);
    const auto& cmds = UISystem::LastDrawList().commands;
    // Panel, inner box, the box on the top canvas and the overlay; the canvases themselves draw
    // nothing. The assert guards the indexing below.
    ASSERT_EQ(cmds.size(), 4u);
    EXPECT_FLOAT_EQ(cmds[0].color.a, 0.5f);   // panel
    EXPECT_FLOAT_EQ(cmds[1].color.a, 0.25f);  // groups multiply
    // The panel spans 640 - 50 = 590 to 690 across. The inner box spans 640 to 740, so its right
    // half is cut. The clip is the whole panel, not just the part they share.
    EXPECT_EQ(cmds[1].clip, Rect(590, 310, 100, 100));  // cut to the panel
    EXPECT_EQ(cmds[2].color, Color::red());   // higher sorting order after
    EXPECT_EQ(cmds[3].color, Color::blue());  // overlay in front of everything
    Frames(1);
    EXPECT_EQ(UISystem::LastDrawList().commands.size(), 4u);  // the overlay is per frame
}

TEST_F(Drawing, RichTextOnlyWhereAllowed) {
    auto* a = Box("Rich", canvasGo, {0, 0}, {400, 40})->AddComponent<RichText>();
    a->SetText("Hi <b>you</b> <color=#ff0000>red</color> <nope>");
    auto runs = a->Parse();
    // The runs are "Hi ", "you", " ", "red" and " <nope>": a tag that is not known stays as text.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[1].text, "you");
    EXPECT_EQ(runs[1].style, FontStyle::Bold);
    EXPECT_EQ(runs[3].color, Color::red());
    EXPECT_EQ(a->PlainText(), "Hi you red <nope>");
    auto* b = Box("Plain", canvasGo, {0, 0}, {400, 40})->AddComponent<Text>();
    // A plain Text must show markup as it was typed, so outside text cannot style itself.
    b->SetText("<b>from a server</b>");
    EXPECT_EQ(b->PlainText(), "<b>from a server</b>");
    a->SetRichText(false);
    EXPECT_EQ(a->Parse().size(), 1u);
}

TEST_F(Drawing, TextWrapsAndAligns) {
    // "aaaa bbbb" needs 9 * 11 = 99 px but the box has 90, so each word gets its own line and its
    // own command.
    auto* t = Box("T", canvasGo, {0, 0}, {90, 100})->AddComponent<Text>();
    t->GetComponent<UI::Image>()->SetEnabled(false);
    t->fontSize = 20;  // 11 px a character with the fixed metrics
    t->alignment = TextAnchor::UpperLeft;
    t->SetText("aaaa bbbb cccc");
    Frames(1);
    const auto& cmds = UISystem::LastDrawList().commands;
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[0].text, "aaaa");
    EXPECT_FLOAT_EQ(cmds[1].rect.y - cmds[0].rect.y, 24);
    // The left edge of the box: 640 - 90 / 2.
    EXPECT_FLOAT_EQ(cmds[0].rect.x, 595);
}

TEST_F(Drawing, AtlasOrderLookupAndFilledImages) {
    // Two 50 px sprites side by side; "a" is the right half.
    auto tex = Texture2D::Create(100, 50, TextureFormat::RGBA32, false);
    SpriteAtlas atlas("Test");
    auto make = [&](const std::string& n, float x) {
        auto s = std::make_shared<Sprite>();
        s->name = n;
        s->texture = tex;
        s->region = Rect(x, 0, 50, 50);
        return s;
    };
    atlas.Add(make("b", 0));
    atlas.Add(make("a", 50));
    // The count stays 2 and "b" keeps its first place, but now with the new region.
    atlas.Add(make("b", 50));  // replaced in place
    ASSERT_EQ(atlas.spriteCount(), 2);
    EXPECT_EQ(atlas.sprites()[0]->name, "b");
    EXPECT_EQ(atlas.sprites()[0]->region.x, 50);
    EXPECT_TRUE(atlas.HasSprite("a"));
    EXPECT_FALSE(atlas.HasSprite("A"));
    auto* img = Box("Fill", canvasGo, {0, 0}, {200, 100})->GetComponent<UI::Image>();
    img->sprite = atlas.GetSprite("a");
    img->type = UI::Image::Type::Filled;
    img->SetFillAmount(0.25f);
    img->color = Color(1, 0, 0, 1);
    Frames(1);
    const auto& c = UISystem::LastDrawList().commands.back();
    // A quarter of the 200 px width is 50, measured from the left edge 640 - 100 = 540.
    EXPECT_EQ(c.rect, Rect(540, 310, 50, 100));
    // The sprite starts at 50 / 100 = 0.5 and is 0.5 wide; a quarter of that is 0.125, so the
    // picture is cut and not squeezed.
    EXPECT_EQ(c.uv, Rect(0.5f, 0, 0.125f, 1));
    EXPECT_EQ(c.color, Color::red());
    img->SetFillAmount(0);
    // An empty fill gives no command at all, not one of zero width.
    Frames(1);
    EXPECT_TRUE(UISystem::LastDrawList().commands.empty());
}

namespace {
// Much wider than the fixed metrics: four characters at size 20 measure 80 instead of 44, so kept
// text has to change.
struct WideMetrics : FontMetrics {
    float Measure(std::string_view s, float size, FontStyle) const override { return static_cast<float>(s.size()) * size; }
};
} // namespace

// Laid-out text is kept between frames: whatever shapes it must still show on the next frame.
TEST_F(Drawing, KeptTextFollowsEveryChangeThatShapesIt) {
    // Both the kept text and its twins come from here, so they differ only in the changes made
    // later.
    auto make = [&](const char* name) {
        auto* t = Box(name, canvasGo, {0, 0}, {90, 100})->AddComponent<Text>();
        t->GetComponent<UI::Image>()->SetEnabled(false);
        t->fontSize = 20;
        t->SetText("aaaa bbbb cccc");
        return t;
    };
    Text* kept = make("Kept");
    struct Case { const char* what; std::function<void(Text*)> change; };
    std::vector<Case> cases{
        {"text", [](Text* t) { t->SetText("aa bb cc dd"); }},
        {"size", [](Text* t) { t->fontSize = 12; }},
        {"style", [](Text* t) { t->fontStyle = FontStyle::Bold; }},
        {"colour", [](Text* t) { t->color = Color::red(); }},
        {"rich text", [](Text* t) { t->SetText("<b>aa</b> bb"); t->SetRichText(true); }},
        {"rect", [](Text* t) { RectOf(t->gameObject())->sizeDelta = {300, 100}; }},
        {"wrap", [](Text* t) { t->wrap = false; }},
    };
    // The runs and what the renderer is told of their size and colour; where they sit differs.
    auto texts = [] {
        // Boils the draw list down to comparable strings: the text of each command, then the
        // summed widths, the summed font sizes and the green of the last colour.
        std::vector<std::string> out;
        float w = 0, size = 0;
        Color c;
        for (auto& cmd : UISystem::LastDrawList().commands) {
            out.push_back(cmd.text);
            w += cmd.rect.width;
            size += cmd.fontSize;
            c = cmd.color;
        }
        out.push_back(std::to_string(w) + " " + std::to_string(size) + " " + std::to_string(c.g));
        return out;
    };
    // Changes pile up on the kept text and are never undone. A twin built from nothing replays the
    // same changes, so any difference means that the kept layout was stale.
    for (auto& c : cases) {
        Frames(1);  // lay out before the change
        c.change(kept);
        Frames(1);
        auto got = texts();
        // Only one of the two may draw at a time, or the list would hold both.
        kept->SetEnabled(false);
        Text* twin = make("Twin");
        for (auto& earlier : cases) {  // the twin takes every change so far, fresh
            earlier.change(twin);
            // Compares addresses, so the loop stops after the current case has been applied.
            if (&earlier == &c) break;
        }
        Frames(1);
        EXPECT_EQ(got, texts()) << c.what;
        // Removed at once, so the next frame draws the kept text alone.
        GameObject::DestroyImmediate(twin->gameObject());
        kept->SetEnabled(true);
    }
    Frames(1);
    auto before = texts();
    FontMetrics::Install(std::make_shared<WideMetrics>());
    Frames(1);
    EXPECT_NE(texts(), before) << "new font metrics";
    // Install is static, so the wide metrics must not stay behind for later tests.
    FontMetrics::Install(nullptr);
}

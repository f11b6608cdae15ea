#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/serialization/JsonRecord.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"
#include "FrameworkFixture.h"
#include "support/TempDataFolder.h"
#include "utilities/core/Data.h"
#include "utilities/ui/UIDraggable.h"
#include "utilities/ui/UIDraggableManager.h"

using namespace Engine;
using Utilities::UI::UIDraggable;
using Utilities::UI::UIDraggableManager;

namespace {

// A 1280x720 HUD with three marked controls; each "run" rebuilds it from the same design.
class DraggableLayout : public RoadvexTest::FrameworkTest {
protected:
    std::unique_ptr<RoadvexTest::TempDataFolder> folder = std::make_unique<RoadvexTest::TempDataFolder>();
    UIDraggableManager* layout = nullptr;
    struct Design { const char* name; const char* id; Vector2 pos; Vector2 size; };
    std::vector<Design> design = {
        {"Wheel", "0b4e1a52-5c1e-4a4e-9a57-1f0c0d8c0a01", {-450, -200}, {240, 240}},
        {"Gas", "0b4e1a52-5c1e-4a4e-9a57-1f0c0d8c0a02", {520, -220}, {120, 200}},
        {"Nitro", "0b4e1a52-5c1e-4a4e-9a57-1f0c0d8c0a03", {380, -120}, {100, 100}},
    };

    void SetUp() override {
        FrameworkTest::SetUp();
        UI::UISystem::SetScreenSize(1280, 720);
        EnableLibraryLog();
    }
    void TearDown() override {
        FrameworkTest::TearDown();
        folder.reset();
    }

    void Build(bool binary = false, const std::string& key = "ui-gameplay") {
        ActivationBatch batch;
        auto* root = GameObject::Create("Hud", canvasGo->transform());
        UI::RectOf(root)->Stretch();
        layout = root->AddComponent<UIDraggableManager>();
        layout->saveBinary = binary;
        layout->saveKey = key;
        for (auto& d : design) {
            auto* go = GameObject::Create(d.name, root->transform());
            auto* rt = UI::RectOf(go);
            rt->anchoredPosition = d.pos;
            rt->sizeDelta = d.size;
            go->AddComponent<UI::Image>();
            go->AddComponent<UI::Button>();
            go->AddComponent<UIDraggable>()->id = d.id;
        }
    }
    // Another start of the game on the same data folder.
    void Rerun(bool binary = false) {
        Runtime::Reset();
        PlayerPrefs::Reload();  // read back from the disk
        SetUp();
        Build(binary);
        Frames(1);
    }

    static Vector2 Anchored(const std::string& name) { return UI::RectOf(Find(name))->anchoredPosition; }
    static Rect Box(const std::string& name) { return UI::RectOf(Find(name))->WorldRect(); }

    // Presses at the control's centre and moves by (dx, dy) screen pixels, y up, in 10 steps.
    static void Drag(const std::string& name, float dx, float dy, bool release = true) {
        Vector2 at = UI::EventSystem::CenterOf(Find(name));
        UI::EventSystem::PointerDown(at);
        for (int i = 1; i <= 10; ++i) UI::EventSystem::PointerMove(at + Vector2(dx, -dy) * (i / 10.0f));
        if (release) UI::EventSystem::PointerUp(at + Vector2(dx, -dy));
    }

    static UIDraggableManager::UIItems Stored(const std::string& key = "ui-gameplay") {
        auto parsed = JsonRecord::FromText<UIDraggableManager::UIItems>(PlayerPrefs::GetString(key), key);
        return parsed.record ? *parsed.record : UIDraggableManager::UIItems{};
    }
};

} // namespace

TEST_F(DraggableLayout, FirstRunStoresTheDesignAndMovesNothing) {
    LogCapture log;
    Build();
    Frames(1);
    EXPECT_EQ(log.Count("UI Draggable Config Created!"), 1u);
    auto stored = Stored();
    ASSERT_EQ(stored.originals.size(), 3u);
    EXPECT_TRUE(stored.save.empty());
    EXPECT_EQ(stored.originals[0].id, design[0].id);
    // World positions are the pivots on screen: the canvas centre plus the design offset.
    EXPECT_FLOAT_EQ(stored.originals[0].posX, 640 - 450);
    EXPECT_FLOAT_EQ(stored.originals[0].posY, 360 - 200);
    for (auto& d : design) EXPECT_EQ(Anchored(d.name), d.pos) << d.name;
    // Edit mode starts off: the controls act, the markers do not.
    EXPECT_FALSE(layout->isEditing);
    EXPECT_TRUE(Find("Gas")->GetComponent<UI::Button>()->enabled());
    EXPECT_FALSE(Find("Gas")->GetComponent<UIDraggable>()->enabled());
}

TEST_F(DraggableLayout, DragsOnlyInEditModeAndPinsToTheEdges) {
    Build();
    Frames(1);
    Drag("Nitro", 200, 80);
    EXPECT_EQ(Anchored("Nitro"), design[2].pos);  // not editing
    layout->EditMode(true);
    EXPECT_FALSE(Find("Gas")->GetComponent<UI::Button>()->enabled());
    Drag("Nitro", 100, 80);
    EXPECT_NEAR(Anchored("Nitro").x, 480, 0.01f);
    EXPECT_NEAR(Anchored("Nitro").y, -40, 0.01f);
    // Far past the right edge: the right side sits on the canvas edge, the height is kept.
    Vector2 pressed = UI::EventSystem::CenterOf(Find("Wheel"));
    Drag("Wheel", 2000, 0, false);
    EXPECT_TRUE(Find("Wheel")->GetComponent<UIDraggable>()->atRight);
    EXPECT_NEAR(Box("Wheel").xMax(), 1280, 0.01f);
    EXPECT_NEAR(Anchored("Wheel").y, -200, 0.01f);
    // Back inside: the next event releases the pin and the control follows the pointer again.
    UI::EventSystem::PointerMove(pressed + Vector2(300, 0));
    UI::EventSystem::PointerUp(pressed + Vector2(300, 0));
    EXPECT_FALSE(Find("Wheel")->GetComponent<UIDraggable>()->atRight);
    EXPECT_NEAR(Anchored("Wheel").x, -150, 0.01f);
    // Down and left corners pin the same way.
    Drag("Gas", -3000, -3000);
    EXPECT_NEAR(Box("Gas").xMin(), 0, 0.01f);
    EXPECT_NEAR(Box("Gas").yMin(), 0, 0.01f);
}

TEST_F(DraggableLayout, LeavingEditModeStoresTheLayoutForTheNextRun) {
    Build();
    Frames(1);
    layout->EditMode(true);
    Drag("Nitro", 200, 80);
    layout->EditMode(false);
    EXPECT_TRUE(Find("Gas")->GetComponent<UI::Button>()->enabled());
    auto stored = Stored();
    ASSERT_EQ(stored.save.size(), 3u);
    EXPECT_FLOAT_EQ(stored.save[2].posX, 640 + 380 + 200);
    // Entering and leaving again without a drag stores the same places.
    layout->EditMode(true);
    layout->EditMode(false);
    auto again = Stored();
    ASSERT_EQ(again.save.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(again.save[i].id, stored.save[i].id);
        EXPECT_FLOAT_EQ(again.save[i].posX, stored.save[i].posX);
        EXPECT_FLOAT_EQ(again.save[i].posY, stored.save[i].posY);
    }
    LogCapture log;
    Rerun();
    EXPECT_FALSE(log.Contains("UI Draggable Config Created!"));
    EXPECT_NEAR(Anchored("Nitro").x, 580, 0.01f);
    EXPECT_NEAR(Anchored("Nitro").y, -40, 0.01f);
    EXPECT_EQ(Anchored("Wheel"), design[0].pos);
    // The design places are the first ones seen, whatever happened since.
    EXPECT_FLOAT_EQ(Stored().originals[2].posX, 640 + 380);
}

TEST_F(DraggableLayout, ResetBringsBackTheDesignAndForgetsThePlayersLayout) {
    Build();
    Frames(1);
    layout->EditMode(true);
    Drag("Nitro", 200, 80);
    Drag("Wheel", 150, 0);
    layout->EditMode(false);
    layout->Reset();
    for (auto& d : design) EXPECT_EQ(Anchored(d.name), d.pos) << d.name;
    EXPECT_TRUE(Stored().save.empty());
    EXPECT_EQ(Stored().originals.size(), 3u);
    Drag("Gas", 0, 0);  // not editing: nothing moves, and loading the empty layout neither
    layout->Load(false);
    for (auto& d : design) EXPECT_EQ(Anchored(d.name), d.pos) << d.name;
    Rerun();
    for (auto& d : design) EXPECT_EQ(Anchored(d.name), d.pos) << d.name;
}

TEST_F(DraggableLayout, BinaryLayoutOutlivesRemoveDatas) {
    Build(true);
    Frames(1);
    layout->EditMode(true);
    Drag("Nitro", -100, 50);
    layout->EditMode(false);
    // The data store keeps it in its own section, not as the plain string.
    EXPECT_FALSE(PlayerPrefs::HasKey("ui-gameplay"));
    auto record = Utilities::DB::Data::Load<UIDraggableManager::UIItems>("ui-gameplay");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->save.size(), 3u);
    PlayerPrefs::SetString("ui-gameplay", "plain copy");
    layout->RemoveDatas();
    EXPECT_FALSE(PlayerPrefs::HasKey("ui-gameplay"));
    Rerun(true);
    EXPECT_NEAR(Anchored("Nitro").x, 280, 0.01f);
    EXPECT_NEAR(Anchored("Nitro").y, -70, 0.01f);
}

TEST_F(DraggableLayout, UnreadableLayoutsStartOverAndBadItemsAreSkipped) {
    struct Case { const char* stored; bool created; float nitroX; };
    // Nitro's stored x is 1100 (anchored 460) wherever its item is readable.
    const std::string good = R"({"id":"0b4e1a52-5c1e-4a4e-9a57-1f0c0d8c0a03","posX":1100,"posY":240,"posZ":0})";
    std::vector<Case> cases = {
        {"{not json", true, 380},
        {"[1, 2]", true, 380},
        {"", true, 380},
        {nullptr, false, 460},
    };
    std::string mixed = R"({"originals": 5, "save": [{"id": 7}, "x", {"id":"0b4e1a52-5c1e-4a4e-9a57-1f0c0d8c0a01","posX":"far"}, )" + good + "]}";
    for (auto& c : cases) {
        Runtime::Reset();
        SetUp();
        std::string text = c.stored ? c.stored : mixed;
        PlayerPrefs::SetString("ui-gameplay", text);
        LogCapture log;
        Build();
        Frames(1);
        EXPECT_EQ(log.Contains("UI Draggable Config Created!"), c.created) << text;
        EXPECT_NEAR(Anchored("Nitro").x, c.nitroX, 0.01f) << text;
        EXPECT_EQ(Anchored("Wheel"), design[0].pos) << text;
        // The design places are written again, so the next run reads a sound layout.
        EXPECT_EQ(Stored().originals.size(), 3u) << text;
    }
}

TEST_F(DraggableLayout, ASmallerScreenKeepsLoadedControlsInside) {
    Build();
    Frames(1);
    layout->EditMode(true);
    Drag("Gas", 0, 400);  // top right, inside 1280x720
    layout->EditMode(false);
    Runtime::Reset();
    FrameworkTest::SetUp();
    EnableLibraryLog();
    UI::UISystem::SetScreenSize(800, 600);
    canvasGo->GetComponent<UI::Canvas>()->UpdateRoot();
    Build();
    Frames(1);
    Rect gas = Box("Gas");
    EXPECT_NEAR(gas.xMax(), 800, 0.01f);
    EXPECT_NEAR(gas.yMax(), 600, 0.01f);
}

TEST_F(DraggableLayout, DuplicateIdsAreReportedAndOnlyTheFirstIsMoved) {
    design[1].id = design[0].id;
    LogCapture log;
    Build();
    Frames(1);
    EXPECT_TRUE(log.Contains("UIDraggable - Wheel has same id with another item!"));
    EXPECT_TRUE(log.Contains("UIDraggable - Gas has same id with another item!"));
    EXPECT_FALSE(log.Contains("UIDraggable - Nitro"));
    layout->EditMode(true);
    Drag("Gas", -100, 0);
    layout->EditMode(false);
    Rerun();
    // Both stored items carry the same id; each lands on Wheel, the first control with it.
    EXPECT_EQ(Anchored("Gas"), design[1].pos);
    EXPECT_NEAR(Anchored("Wheel").x, 420, 0.01f);
}

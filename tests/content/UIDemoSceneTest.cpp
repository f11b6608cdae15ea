/*
 * Drives the demo UI scene as a player would, clicking objects by name and pressing the back key,
 * then checks which objects are active and which steps the scene wrote to its own log. The fixture
 * loads the scene, lets a second pass and empties that log, so a test sees just the steps it
 * causes. The log is shared static state: At has to read its times before Take empties it.
 */
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/scenes/UIDemoScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQuery.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RichText.h"
#include "support/EngineFixture.h"
#include "utilities/ui/UIDialogBox.h"
#include "utilities/ui/UIManagerBase.h"

using namespace Engine;
using Content::UIDemo;

namespace {
class UIDemoScene : public RoadvexTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::RegisterUIDemoScene();
        Content::RegisterLoadingScene();
        UIDemo::Log().clear();
        ASSERT_TRUE(SceneManager::LoadScene("UIDemo"));
        Seconds(1);
        // Drops the steps of the opening itself, "UIDemo loaded" and "Home shown", so the lists
        // below start at the first click.
        UIDemo::Log().clear();
    }
    static bool Click(const std::string& name) {
        bool ok = UI::EventSystem::ClickByName(name);
        EXPECT_TRUE(ok) << name;
        return ok;
    }
    // False for a missing object as well as for an inactive one, so a false result doesn't tell
    // whether the object is hidden or gone.
    static bool Active(const std::string& name) {
        auto* go = GameObject::Find(name);
        return go && go->activeInHierarchy();
    }
    // The time of the first log entry for a step, or -1.
    static float At(const std::string& step) {
        // An entry is a time, a space and the step. It is split at the first space, so "0.38 Home
        // shown" gives 0.38 and "Home shown" with its own space kept.
        for (auto& l : UIDemo::Log())
            if (l.substr(l.find(' ') + 1) == step) return std::stof(l.substr(0, l.find(' ')));
        return -1;
    }
    static std::vector<std::string> Take() {
        auto s = UIDemo::Steps();
        UIDemo::Log().clear();
        return s;
    }
};
} // namespace

TEST_F(UIDemoScene, HomeOpensWithItsShowMotion) {
    // SetUp has already thrown away the opening's log, so the scene is loaded again. The time
    // checked below counts from this reset.
    Runtime::Reset();
    Content::RegisterUIDemoScene();
    UIDemo::Log().clear();
    SceneManager::LoadScene("UIDemo");
    Seconds(1);
    EXPECT_EQ(UIDemo::Steps(), (std::vector<std::string>{"UIDemo loaded", "Home shown"}));
    // A couple of frames to load and instantiate, then the 0.35 s show motion.
    EXPECT_NEAR(At("Home shown"), 0.38f, 0.04f);
    EXPECT_TRUE(Active("btn_Home_Garage"));
}

TEST_F(UIDemoScene, TwoPopupsOneAtATime) {
    Click("btn_Home_Popups");
    Seconds(1);
    EXPECT_TRUE(Active("btn_PopupA_Close"));
    EXPECT_FALSE(Active("btn_PopupB_Close"));  // waiting in the queue
    Click("btn_PopupA_Close");
    Seconds(1);
    EXPECT_TRUE(Active("btn_PopupB_Close"));
    UI::EventSystem::KeyDown(KeyCode::Escape);  // the back key closes the popup on top
    Seconds(1);
    // One click asks for both popups, and B is shown only after A has been released.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Popups clicked", "PopupA shown", "PopupA close", "PopupA released", "PopupB shown",
                                                "PopupB close", "PopupB released"}));
    EXPECT_TRUE(Active("btn_Home_Garage"));  // the screen below stays
}

TEST_F(UIDemoScene, DefaultAndWarningDialogs) {
    Click("btn_Home_Message");
    Seconds(1);
    auto* header = GameObject::Find("Header");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetComponent<UI::RichText>()->text(), "Garage");
    EXPECT_FALSE(Active("BtnYes"));
    Click("BtnClose");
    // Lets the first dialog finish closing before the next one is opened.
    Seconds(1.2f);
    Click("btn_Home_Warning");
    Seconds(1);
    EXPECT_TRUE(Active("BtnYes"));
    EXPECT_TRUE(Active("BtnNo"));
    Click("BtnYes");
    Seconds(1.2f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Message clicked", "Default dialog shown", "Message closed", "Warning clicked",
                                                "Warning dialog shown", "Warning yes"}));
    EXPECT_FALSE(Utilities::UI::UIDialogBox::ins()->isShowing);
}

TEST_F(UIDemoScene, GarageReplacesHomeBehindTheLoadingOverlay) {
    Click("btn_Home_Garage");
    Seconds(2);
    // Both times are read before Take, since on an empty log At gives -1.
    float overlay = At("Overlay shown"), shown = At("Garage shown");
    auto steps = Take();
    EXPECT_EQ(steps, (std::vector<std::string>{"Garage clicked", "Home released", "Overlay shown", "Garage shown"}));
    // Shown after the overlay's 0.5 s, then its own 0.35 s motion.
    EXPECT_NEAR(shown - overlay, 0.85f, 0.05f);
    EXPECT_TRUE(Active("row_Garage_Rally"));
    EXPECT_FALSE(Active("btn_Home_Garage"));
    // With no popup open the back key leaves the garage, and Home returns after the garage is
    // released.
    UI::EventSystem::KeyDown(KeyCode::Escape);
    Seconds(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Back clicked", "Garage released", "Home shown"}));
}

TEST_F(UIDemoScene, LoadingScreenBetweenTwoScenes) {
    // The log's times run on this same clock, so the difference taken below is the length of the
    // whole switch.
    float start = Time::time();
    Click("btn_Home_Race");
    std::vector<std::string> labels;
    bool sawLoading = false;
    // Goes one frame at a time so that no label is missed. The limit of 200 frames turns a load
    // that never ends into a failed assertion instead of a hang.
    for (int i = 0; i < 200 && !GameObject::Find("Arrived"); ++i) {
        Frames(1);
        if (auto* p = GameObject::Find("Percent")) {
            sawLoading = true;
            std::string t = p->GetComponent<UI::RichText>()->text();
            // Keeps a label only when it changes, so many frames at "33%" leave one entry.
            if (labels.empty() || labels.back() != t) labels.push_back(t);
        }
    }
    ASSERT_NE(GameObject::Find("Arrived"), nullptr);
    EXPECT_TRUE(sawLoading);
    EXPECT_EQ(labels, (std::vector<std::string>{"0%", "33%", "67%", "100%"}));
    // Fade to black, the loading screen's waits and the fade before the switch.
    EXPECT_NEAR(At("UIDemoRace loaded") - start, 1.75f, 0.15f);
    Click("btn_Race_Back");
    Seconds(3);
    EXPECT_TRUE(Active("btn_Home_Garage"));
}

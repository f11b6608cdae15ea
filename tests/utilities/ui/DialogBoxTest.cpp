/*
 * Checks the dialog box from request to release: the manager's ShowMessage and ShowDialog hand
 * over to the single UIDialogBox, which loads a template and fills in its texts and buttons.
 * Loading takes frames, so tests wait two or three before looking at the screen. The isShowing
 * flag is the shared state to watch: while it is set further requests are dropped, so closing and
 * failed loads must both clear it.
 */
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "FrameworkFixture.h"
#include "utilities/ui/UIDialogBox.h"

using namespace Engine;
using namespace Utilities::UI;

namespace {
class Dialogs : public RoadvexTest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        AddDialog("Default");
        AddDialog("Warning", "Warning!");
        MakeManager();
    }
    static std::string LabelOf(const std::string& name) {
        GameObject* go = Find(name);
        auto* t = go ? go->GetComponent<Engine::UI::RichText>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // An object hidden through its parent counts as inactive, and so does one that does not exist.
    static bool Active(const std::string& name) {
        GameObject* go = Find(name);
        return go && go->activeInHierarchy();
    }
    static bool Press(const std::string& name) { return Engine::UI::EventSystem::ClickByName(name); }
};
} // namespace

TEST_F(Dialogs, MessageWithTitleShowsOnlyCloseAndRunsItsActionFirst) {
    std::vector<std::string> got;
    manager->ShowMessage("Hello there", "Greeting", [&] { got.push_back("close:" + std::to_string(UIDialogBox::ins()->isShowing)); });
    Frames(2);
    EXPECT_EQ(LabelOf("Header"), "Greeting");
    EXPECT_EQ(LabelOf("Message"), "Hello there");
    EXPECT_TRUE(Active("BtnClose"));
    EXPECT_FALSE(Active("BtnYes"));
    EXPECT_FALSE(Active("BtnAction"));
    ASSERT_TRUE(Press("BtnClose"));
    EXPECT_EQ(got, (std::vector<std::string>{"close:1"}));  // still showing while the action runs
    EXPECT_FALSE(UIDialogBox::ins()->isShowing);
    Ref<GameObject> dialog(Find("Dialog_Default (Clone)"));
    Seconds(1.1f);
    EXPECT_FALSE(dialog);  // released a second after closing
}

TEST_F(Dialogs, SecondRequestWhileShowingIsDropped) {
    int loaded = 0;
    manager->ShowDialog("Default", "one", "T1", nullptr, false, [&](GameObject*) { ++loaded; });
    // No frame has passed since the first request, so the box must count as taken from the request
    // on and not from the moment its template is loaded. The second request is not queued either.
    manager->ShowDialog("Warning", "two", "T2", nullptr, false, [&](GameObject*) { ++loaded; });
    Frames(3);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(LabelOf("Message"), "one");
}

TEST_F(Dialogs, YesClosesBeforeItsActionSoTheNextDialogCanOpen) {
    bool reopened = false;
    manager->ShowDialog("Warning", "Sure?", std::function<void()>([&] {
        // Unlike the close button, Yes clears isShowing before it runs its action; otherwise the
        // message requested inside the action would be dropped.
        reopened = !UIDialogBox::ins()->isShowing;
        manager->ShowMessage("Done", "");
    }), std::function<void()>([] {}));
    Frames(2);
    EXPECT_TRUE(Active("BtnYes"));
    EXPECT_TRUE(Active("BtnNo"));
    EXPECT_EQ(LabelOf("Header"), "Warning!");  // empty title keeps the template's header
    ASSERT_TRUE(Press("BtnYes"));
    EXPECT_TRUE(reopened);
    Frames(2);
    EXPECT_TRUE(UIDialogBox::ins()->isShowing);
    EXPECT_NE(Find("Dialog_Default (Clone)"), nullptr);
}

TEST_F(Dialogs, ActionButtonTakesItsLabel) {
    int ok = 0;
    manager->ShowDialog("Default", "", std::function<void()>([&] { ++ok; }), std::string("Retry"));
    Frames(2);
    EXPECT_EQ(LabelOf("Message"), "");  // an empty message clears the text
    GameObject* label = Find("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<Engine::UI::Text>()->text(), "Retry");
    ASSERT_TRUE(Press("BtnAction"));
    EXPECT_FALSE(Press("BtnAction"));  // closing: not again
    EXPECT_EQ(ok, 1);
}

TEST_F(Dialogs, DisabledCloseOnlyDestroyLastClosesAndRunsNoStaleAction) {
    int staleClose = 0;
    UIDialogBox::ins()->DestroyLast();  // nothing on screen: nothing happens
    manager->ShowMessage("First", "", [&] { ++staleClose; });
    Frames(2);
    UIDialogBox::ins()->DestroyLast();  // the back key: runs the close action
    EXPECT_EQ(staleClose, 1);
    // The close action given here is ignored because the last argument disables closing, so the
    // counter stays at the 1 from the first message.
    manager->ShowDialog("Default", "Locked", "", [&] { ++staleClose; }, true);
    Frames(2);
    for (auto* n : {"BtnClose", "BtnYes", "BtnNo", "BtnAction"}) EXPECT_FALSE(Active(n)) << n;
    UIDialogBox::ins()->DestroyLast();
    EXPECT_EQ(staleClose, 1);  // a disabled close button has no close action to run
    EXPECT_FALSE(UIDialogBox::ins()->isShowing);
}

TEST_F(Dialogs, FailedOrDestroyedDialogsDoNotBlockTheNext) {
    EnableLibraryLog();
    LogCapture log;
    manager->ShowDialog("Missing", "x", "y");
    EXPECT_TRUE(log.Contains("Missing Dialog Not Found!"));
    // This template cannot be loaded. The failure has to clear isShowing again, or the message
    // that follows would be refused.
    UIDialogBox::ins()->Init(manager->transform(), Assets::AssetReference("no-such-template"));
    UIDialogBox::ins()->Show("x", "y");
    Frames(2);
    EXPECT_FALSE(UIDialogBox::ins()->isShowing);
    manager->ShowMessage("Shown", "");
    Frames(2);
    // The dialog is destroyed from outside, without passing through a button or DestroyLast, and
    // the box must still accept the next request.
    Object::Destroy(Find("Dialog_Default (Clone)"));
    Frames(1);
    int loaded = 0;
    manager->ShowMessage("Again", "", nullptr, [&](GameObject*) { ++loaded; });
    Frames(2);
    EXPECT_EQ(loaded, 1);
}

TEST_F(Dialogs, ForcedPastWaitingPopups) {
    AddPanel("Popup", true);
    manager->ShowPanel("Popup");
    Frames(3);
    manager->ShowMessage("Over the popup", "");
    Frames(2);
    EXPECT_TRUE(Active("Dialog_Default (Clone)"));
}

/*
 * Checks the popup manager and the on-screen debug panel against small object trees built by hand.
 * PopupTest opens popups through Show and ShowMessage, clicks the buttons and watches which
 * callbacks run and which texts change. DebugTest writes through the static MnDebug::Log and reads
 * the result back from the label and the log capture, or feeds frame times to the FPS counter.
 * Both fixtures wire up the references themselves, so a new reference used by either manager has
 * to be added in SetUp.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/MnDebug.h"
#include "game/core/MnPopup.h"
#include "support/EngineFixture.h"

using namespace Engine;
using Game::MnDebug;
using Game::MnPopup;

namespace {

class PopupTest : public RoadvexTest::EngineTest {
protected:
    MnPopup* popup = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = GameObject::Create("Popup");
        popup = go->AddComponent<MnPopup>();
        popup->refPopup0 = GameObject::Create("One", go->transform())->AddComponent<Game::MenuRefs>();
        popup->refPopup1 = GameObject::Create("Two", go->transform())->AddComponent<Game::MenuRefs>();
        popup->acceptButton = GameObject::Create("Accept", go->transform())->AddComponent<Game::DelegateWidget>();
        popup->declineButton = GameObject::Create("Decline", go->transform())->AddComponent<Game::DelegateWidget>();
        popup->headerLabel = GameObject::Create("Header", go->transform())->AddComponent<UI::TextGraphic>();
        popup->infoLabel = GameObject::Create("Info", go->transform())->AddComponent<UI::TextGraphic>();
        popup->acceptLabel = GameObject::Create("AcceptLabel", go->transform())->AddComponent<UI::TextGraphic>();
        // Closes both popups, so an open one later on is the work of the call under test.
        popup->DisableAll();
    }
    // A popup counts as open only when its object is active and its MenuRefs is enabled; either
    // one alone is not enough.
    static bool Open(const Game::MenuRefs* m) { return m->gameObject()->activeSelf() && m->enabled(); }
    bool one() const { return Open(popup->refPopup0.Get()); }
    bool two() const { return Open(popup->refPopup1.Get()); }
};

TEST_F(PopupTest, ShowWithoutCallbacksRunsNothingAndASecondShowReplacesTheFirst) {
    int declined = 0, accepted = 0;
    // With both an accept and a decline callback the second popup opens; the call without
    // callbacks further down opens the first.
    popup->Show({[&] { ++accepted; }}, {[&] { ++declined; }});
    EXPECT_TRUE(two());
    EXPECT_FALSE(one());
    popup->headerLabel->SetText("Quality");
    popup->acceptLabel->SetText("Accept");
    popup->infoLabel->SetText("kept");

    popup->Show();
    EXPECT_FALSE(two()) << "one popup at a time";
    EXPECT_TRUE(one());
    EXPECT_EQ(popup->headerLabel->text(), "");
    EXPECT_EQ(popup->acceptLabel->text(), "");
    EXPECT_EQ(popup->infoLabel->text(), "kept") << "the message label is the caller's to overwrite";
    // The accept callback of the replaced popup must be gone, so this click leaves the counter at
    // zero.
    popup->acceptButton->onClick.Invoke();
    EXPECT_EQ(accepted, 0);

    popup->Show({[&] { ++accepted; }});
    popup->acceptButton->onClick.Invoke();
    EXPECT_EQ(accepted, 1);
}

TEST_F(PopupTest, ShowMessageSetsTheTextsAndClearsBothButtons) {
    int calls = 0;
    popup->Show({[&] { ++calls; }}, {[&] { ++calls; }});
    popup->ShowMessage("Saved", "Your game is in the cloud.");
    EXPECT_TRUE(one());
    EXPECT_FALSE(two());
    EXPECT_EQ(popup->headerLabel->text(), "Saved");
    EXPECT_EQ(popup->infoLabel->text(), "Your game is in the cloud.");
    popup->acceptButton->onClick.Invoke();
    popup->declineButton->onClick.Invoke();
    EXPECT_EQ(calls, 0);
}

class DebugTest : public RoadvexTest::EngineTest {
protected:
    MnDebug* debug = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = GameObject::Create("Debug");
        debug = go->AddComponent<MnDebug>();
        debug->debugParent = GameObject::Create("Panel", go->transform());
        debug->debugLabel = debug->debugParent->AddComponent<UI::TextGraphic>();
        debug->fpsText = GameObject::Create("Fps", go->transform())->AddComponent<UI::TextGraphic>();
        debug->debugMode = true;
    }
    // Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. The
    // letter "ş" takes two bytes but adds one to the count.
    static size_t CodePoints(const std::string& s) {
        size_t n = 0;
        for (unsigned char c : s) n += (c & 0xC0) != 0x80;
        return n;
    }
};

TEST_F(DebugTest, ThePanelIsCutFromTheFrontOnceItPassesFiveHundredCharacters) {
    // Each logged line adds one character of its own, and each cut removes 150. 480+30+1 is 511,
    // which becomes 361. 0+1000+1 is 1001 and needs four cuts: 851, 701, 551, 401.
    struct Case {
        size_t before, line, after;
    } cases[] = {
        {480, 30, 361},   // 511 characters, one cut
        {0, 600, 451},    // one long line
        {0, 1000, 401},   // cut again while still over
        {400, 98, 499},   // 499 stays
    };
    for (auto c : cases) {
        debug->debugLabel->SetText(std::string(c.before, 'a'));
        MnDebug::Log(std::string(c.line, 'b'));
        EXPECT_EQ(debug->debugLabel->text().size(), c.after) << c.before << "+" << c.line;
    }
    // Characters, not bytes: a cut never splits a letter.
    debug->debugLabel->SetText("");
    std::string turkish;
    for (int i = 0; i < 300; ++i) turkish += "ş";
    MnDebug::Log(turkish);
    MnDebug::Log(turkish);
    // The first line leaves 301 characters, below the limit. The second makes 602, and one cut of
    // 150 brings that to 452.
    EXPECT_EQ(CodePoints(debug->debugLabel->text()), 602u - 150u);
    // The text ends in the whole two-byte letter, so the extra character of each line stands
    // before the message and not after it.
    EXPECT_EQ(debug->debugLabel->text().substr(debug->debugLabel->text().size() - 2), "ş");
}

TEST_F(DebugTest, OutsideDebugModeNothingIsWrittenAnywhere) {
    LogCapture capture;
    MnDebug::Log("visible");
    EXPECT_TRUE(capture.Contains("visible"));
    debug->debugMode = false;
    MnDebug::Log("hidden line");
    EXPECT_FALSE(capture.Contains("hidden line"));
    EXPECT_EQ(debug->debugLabel->text().find("hidden"), std::string::npos);
    // Log is static and must cope with having no manager left: it writes nothing and does not
    // fail.
    Object::DestroyImmediate(debug->gameObject());
    MnDebug::Log("no manager");
    EXPECT_FALSE(capture.Contains("no manager"));
}

TEST_F(DebugTest, TheFrameTimeMovesFourPercentAFrameAtFiftyFramesASecond) {
    // Gives the average a starting value away from 0.02, so that the next step has a gap to close.
    debug->FPS(0.01f);
    float before = debug->smoothedFrameTime();
    debug->FPS(0.02f);
    EXPECT_NEAR(debug->smoothedFrameTime() - before, (0.02f - before) * 0.04f, 1e-7f);
    // Each frame leaves 96 percent of the gap. After 400 frames less than a millionth of it
    // remains, so the average is practically 0.02 and 1/0.02 shows as 50.
    for (int i = 0; i < 400; ++i) debug->FPS(0.02f);
    EXPECT_EQ(debug->fpsText->text(), "FPS: 50");
}

TEST_F(DebugTest, StartShowsThePanelAndRunsTheCounterOnlyInDebugMode) {
    Frames(300);
    EXPECT_TRUE(debug->debugParent->activeSelf());
    EXPECT_EQ(debug->fpsText->text(), "FPS: 60") << "settled on the virtual clock's 60 frames a second";

    auto* go = GameObject::Create("Quiet");
    // Kept inactive while its references are filled in, so that start-up finds them in place.
    // debugMode is left untouched, which makes this a check of its default as well.
    go->SetActive(false);
    auto* quiet = go->AddComponent<MnDebug>();
    quiet->debugParent = GameObject::Create("QuietPanel", go->transform());
    quiet->fpsText = GameObject::Create("QuietFps", go->transform())->AddComponent<UI::TextGraphic>();
    go->SetActive(true);
    Frames(3);
    EXPECT_FALSE(quiet->debugParent->activeSelf());
    EXPECT_FALSE(quiet->enabled());
    EXPECT_EQ(quiet->fpsText->text(), "");
}

} // namespace

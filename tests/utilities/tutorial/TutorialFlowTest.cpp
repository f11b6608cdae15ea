/*
 * Plays whole tutorials against a live manager and checks two things: the ordered start and end
 * events, and the progress marks left in PlayerPrefs. A test builds a manager with a table of
 * tutorials, adds parts with numbered steps, lets time or frames pass, and moves on by taps,
 * timers, events or direct calls. Take() hands over the events since its previous call, so an
 * expected list depends on where it was last called. Marks are kept per tutorial (Tutorial-Intro,
 * 1 once done) and per part (Tutorial-Intro_home, the last started step).
 */
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "TutorialFixture.h"
#include "utilities/tutorial/TutorialStartBase.h"
#include "utilities/ui/UIManagerBase.h"

using namespace Engine;
using namespace Utilities::Tutorial;
using Strings = std::vector<std::string>;

namespace {
class TutorialFlow : public RoadvexTest::TutorialTest {
protected:
    // Taps the click-anywhere overlay, which ends a step that waits for a tap. The fatal check
    // leaves this helper but not the calling test, so after a missing overlay the test still
    // carries on with its next line.
    void Catch() {
        ASSERT_TRUE(manager->clickAnyWhereInstance);
        EXPECT_TRUE(UI::EventSystem::Click(manager->clickAnyWhereInstance.Get()));
    }
    // -1 stands for a key that was never written, which keeps it apart from the 1 of a finished
    // tutorial and from a stored step index.
    static int Stored(const std::string& key) { return PlayerPrefs::GetInt(key, -1); }
};
} // namespace

TEST_F(TutorialFlow, PartsPlayTheirStepsAndHandOverToTheNextPart) {
    MakeManager({{"Intro"}}, "Intro");
    EXPECT_TRUE(manager->active);
    auto* home = Part("Intro", "home", 2);
    // Created inactive, so it cannot ask for its first step until its object is switched on below.
    // The Stop action of its single step then ends the whole tutorial, not just this part.
    auto* garage = Part("Intro", "garage", 1, false);
    Step(garage, 1)->action = ActionType::Stop;
    Seconds(0.2f);
    EXPECT_TRUE(Take().empty());  // parts ask for their first step a quarter second after enabling
    // 0.2 + 0.1 = 0.3 seconds passes the 0.25 mark, so the first step appears between the two
    // checks.
    Seconds(0.1f);
    EXPECT_EQ(Take(), (Strings{"start home 1"}));
    Catch();
    Frames(2);
    EXPECT_EQ(Take(), (Strings{"end home 1", "start home 2"}));
    Catch();
    Frames(2);
    // Out of steps, and no other part has played yet: nothing shows until the garage opens.
    EXPECT_EQ(Take(), (Strings{"end home 2"}));
    EXPECT_FALSE(manager->FindRecord("home")->active);
    EXPECT_FALSE(manager->clickAnyWhereInstance->activeSelf());
    garage->gameObject()->SetActive(true);
    Seconds(0.5f);
    EXPECT_EQ(Take(), (Strings{"start garage 1"}));
    Catch();
    Frames(2);
    EXPECT_EQ(Take(), (Strings{"end garage 1"}));
    EXPECT_FALSE(manager->active);
    // Three marks result: 1 for the finished tutorial, 2 for home, whose second step was its last
    // started one, and 1 for the garage. The first of them is what makes Intro unplayable
    // afterwards.
    EXPECT_EQ(Stored("Tutorial-Intro"), 1);
    EXPECT_EQ(Stored("Tutorial-Intro_home"), 2);
    EXPECT_EQ(Stored("Tutorial-Intro_garage"), 1);
    EXPECT_FALSE(manager->IsTutorialPlayable("Intro"));
    (void)home;
}

TEST_F(TutorialFlow, UnknownNamesAndDisabledTutorials) {
    MakeManager({{"Once", TutorialShowType::ShowOneTime}, {"Always", TutorialShowType::ShowAlways}}, "Nope");
    EXPECT_FALSE(manager->active);  // playOnStart with a name the table does not have
    EXPECT_EQ(manager->GetTutorialNames(), (Strings{"Once", "Always"}));
    Part("Always", "a", 1);
    manager->StartTutorial("Nope");
    EXPECT_FALSE(manager->active);
    // The requested name is kept although no table entry matches it, so the name alone does not
    // tell whether a tutorial runs; the active flag does.
    EXPECT_EQ(manager->activeTutorial, "Nope");
    Seconds(0.5f);
    EXPECT_TRUE(Take().empty());
    manager->DisableAllTutorials();
    EXPECT_EQ(Stored("Tutorial-Once"), 1);
    EXPECT_EQ(Stored("Tutorial-Always"), 1);
    EXPECT_FALSE(manager->IsTutorialPlayable("Once"));
    // ShowAlways does not read the mark.
    EXPECT_TRUE(manager->IsTutorialPlayable("Always"));
    // The part's own request, a quarter second after enabling, has already passed with nothing to
    // play. This start reaches the loaded part through the manager, and one frame is enough.
    manager->StartTutorial("Always");
    EXPECT_TRUE(manager->active);
    Frames(1);
    EXPECT_EQ(Take(), (Strings{"start a 1"}));
}

TEST_F(TutorialFlow, OnlyTheActiveTutorialsPartsMoveAndOnlyOnTheirFirstEnabling) {
    MakeManager({{"Intro"}, {"Garage"}}, "Intro");
    auto* other = Part("Garage", "other", 1);
    auto* part = Part("Intro", "home", 2);
    Seconds(0.5f);
    EXPECT_EQ(Take(), (Strings{"start home 1"}));
    part->gameObject()->SetActive(false);
    part->gameObject()->SetActive(true);
    Seconds(1);
    EXPECT_TRUE(Take().empty());
    // Calling a part whose tutorial is not the active one is ignored and does not use up its first
    // step: "start other 1" still comes below.
    other->PlayNext();
    Frames(1);
    EXPECT_TRUE(Take().empty());
    // Once its tutorial runs, the manager starts the part that is loaded.
    manager->StartTutorial("Garage");
    Frames(1);
    EXPECT_EQ(Take(), (Strings{"start other 1"}));
}

TEST_F(TutorialFlow, ARestartResumesAfterTheLastStartedStep) {
    MakeManager({{"Intro"}}, "Intro");
    Part("Intro", "home", 3);
    Seconds(0.5f);
    Catch();
    Frames(2);
    EXPECT_EQ(Take(), (Strings{"start home 1", "end home 1", "start home 2"}));
    // The index is on the disk within a second, even if the game then dies without a word.
    Seconds(1.1f);
    PlayerPrefs::Reload();
    EXPECT_EQ(Stored("Tutorial-Intro_home"), 2);
    // Acts as a new start of the game: the runtime is cleared, the preferences are read again, and
    // manager and part are rebuilt. Tutorial name and part id must be the same as before, since
    // together they form the key Tutorial-Intro_home. The stored 2 means step 2 was started, so
    // play goes on at 2 + 1 = 3.
    Runtime::Reset();
    PlayerPrefs::Reload();
    SetUp();
    MakeManager({{"Intro"}}, "Intro");
    Part("Intro", "home", 3);
    Seconds(0.5f);
    // The step shown when the game closed is not shown again, and not "ended" either.
    EXPECT_EQ(Take(), (Strings{"start home 3"}));
}

TEST_F(TutorialFlow, ATimerHiddenEarlyDoesNotSkipTheNextStep) {
    MakeManager({{"Intro"}}, "Intro");
    auto* part = Part("Intro", "home", 3);
    Step(part, 1)->trigger = TriggerType::Timer;
    Step(part, 1)->waitTime = 2;
    Step(part, 2)->trigger = TriggerType::Timer;
    Step(part, 2)->waitTime = 5;
    Seconds(0.5f);
    // Step 1 began at about 0.25 s, so its 2 s timer would run out near 2.25 s, in the middle of
    // step 2. Step 2 starts here at 0.5 s and must last until about 5.5 s: it is still shown at
    // 3.5 s and gone by 6.5 s.
    part->PlayNext();
    Seconds(3);
    EXPECT_EQ(Take(), (Strings{"start home 1", "end home 1", "start home 2"}));
    Seconds(3);
    EXPECT_EQ(Take(), (Strings{"end home 2", "start home 3"}));
}

TEST_F(TutorialFlow, ButtonConditionAndHighlightTriggers) {
    MakeManager({{"Intro"}}, "Intro");
    auto* garage = Element("GarageButton", {-300, 0});
    auto* paint = Element("PaintButton", {300, 0});
    int garageClicks = 0, paintClicks = 0;
    garage->clickEvent.AddListener([&] { ++garageClicks; });
    paint->clickEvent.AddListener([&] { ++paintClicks; });
    auto* part = Part("Intro", "home", 3);
    auto* press = Step(part, 1);
    press->trigger = TriggerType::ButonClick;
    press->AddButtonClickTrigger(garage);
    // Adding the same button twice leaves one entry, as the size check below shows.
    press->AddButtonClickTrigger(garage);
    press->showBackground = true;
    press->showHighlight = true;
    press->highlightModule.target = Ref<UI::RectTransform>(UI::RectOf(garage->gameObject()));
    auto* gift = Step(part, 2);
    gift->trigger = TriggerType::Condition;
    // Wait ends this step without starting the following one, so step 3 needs the explicit
    // PlayNext further down.
    gift->action = ActionType::Wait;
    gift->conditionEvent = EventAsset::Get("Gift");
    // The paint button is not interactable while this step is shown and becomes so again when the
    // step ends.
    gift->uiElementsDisable.emplace_back(paint);
    auto* tap = Step(part, 3);
    tap->trigger = TriggerType::ClickHighlight;
    tap->action = ActionType::Stop;
    tap->showHighlight = true;
    tap->highlightModule.alpha = 0.5f;
    tap->highlightModule.target = Ref<UI::RectTransform>(UI::RectOf(paint->gameObject()));
    Seconds(0.5f);
    EXPECT_EQ(press->uiElements.size(), 1u);
    // The background covers the screen, the lifted button stays clickable above it.
    EXPECT_FALSE(UI::EventSystem::ClickByName("PaintButton"));
    EXPECT_TRUE(UI::EventSystem::ClickByName("GarageButton"));
    Frames(2);
    // The button's own listener runs besides the tutorial's, so one press both acts in the game
    // and ends the step.
    EXPECT_EQ(garageClicks, 1);
    EXPECT_EQ(Take(), (Strings{"start home 1", "end home 1", "start home 2"}));
    EXPECT_EQ(garage->gameObject()->GetComponent<UI::Canvas>(), nullptr);  // the lift is gone
    EXPECT_FALSE(paint->interactable);
    gift->conditionEvent->Raise();
    Frames(2);
    // Wait: the step hides and the next one waits for the game.
    EXPECT_EQ(Take(), (Strings{"end home 2"}));
    EXPECT_TRUE(paint->interactable);
    gift->conditionEvent->Raise();  // no longer listened to
    part->PlayNext();
    Frames(2);
    EXPECT_EQ(Take(), (Strings{"start home 3"}));
    auto* highlight = manager->highlightInstance.Get();
    EXPECT_FLOAT_EQ(highlight->GetComponent<UI::CanvasGroup>()->alpha, 0.5f);
    // The tap on the highlighted button lands on the highlight, above the lifted button.
    EXPECT_TRUE(UI::EventSystem::ClickByName("PaintButton") == false);
    EXPECT_TRUE(UI::EventSystem::Click(highlight));
    Frames(2);
    EXPECT_EQ(paintClicks, 0);
    EXPECT_EQ(Take(), (Strings{"end home 3"}));
    EXPECT_FALSE(manager->active);
    EXPECT_EQ(Stored("Tutorial-Intro"), 1);
    // Ending the step keeps the highlight object but makes it invisible, and leaves no Button on
    // it that could catch later taps.
    EXPECT_FLOAT_EQ(highlight->GetComponent<UI::CanvasGroup>()->alpha, 0);
    EXPECT_EQ(highlight->GetComponent<UI::Button>(), nullptr);
}

TEST_F(TutorialFlow, AButtonStepWithoutElementsSaysSo) {
    EnableLibraryLog();
    LogCapture capture;
    MakeManager({{"Intro"}}, "Intro");
    auto* part = Part("Intro", "home", 1);
    Step(part, 1)->trigger = TriggerType::ButonClick;
    Seconds(0.5f);
    EXPECT_TRUE(capture.Contains("Tutorial Step: Step 1 -> UI Element and UIElements is Null!"));
}

TEST_F(TutorialFlow, StopBeforeAnyPlayedStepDoesNothing) {
    MakeManager({{"Intro"}}, "Intro");
    auto* part = Part("Intro", "home", 1, false);
    // The part was created inactive and has played no step, so Stop must neither end the running
    // tutorial nor write its mark.
    part->Stop();
    EXPECT_TRUE(manager->active);
    EXPECT_EQ(Stored("Tutorial-Intro"), -1);
}

TEST_F(TutorialFlow, APartWithoutIdGetsAFreshGuidAndAWarning) {
    LogCapture capture;
    MakeManager({{"Intro"}}, "Intro");
    auto* part = Part("Intro", "", 1);
    Frames(1);
    // A GUID in text form has 32 hex digits and 4 dashes, 36 characters in all, with the first
    // dash after 8 digits.
    EXPECT_EQ(part->id.size(), 36u);
    EXPECT_EQ(part->id[8], '-');
    EXPECT_TRUE(capture.Contains("has no id"));
}

TEST_F(TutorialFlow, TheClickCatcherKeepsListenersOfOthers) {
    MakeManager({{"Intro"}}, "Intro");
    Part("Intro", "home", 2);
    Seconds(0.5f);
    auto* catcher = manager->clickAnyWhereInstance->GetComponent<UI::Button>();
    int others = 0;
    catcher->onClick.AddListener([&] { ++others; });
    Catch();
    Frames(2);
    // Asking for the catcher again must leave its listeners alone. The foreign one reaches 2, once
    // from the tap and once from the direct Invoke, and "end home 2" appears once, so the
    // tutorial's own listener is neither lost nor doubled.
    manager->GetClickAnyWhere(true);
    catcher->onClick.Invoke();
    EXPECT_EQ(others, 2);
    EXPECT_EQ(Take(), (Strings{"start home 1", "end home 1", "start home 2", "end home 2"}));
}

TEST_F(TutorialFlow, OverlaysAreMadeOnFirstUseAndAgainAfterTheyAreGone) {
    MakeManager({{"Intro"}}, "Intro");
    // A lone float picks the overload that sets the alpha of an existing highlight; the overload
    // taking a bool makes the object when there is none.
    EXPECT_EQ(manager->GetHighlight(0.3f), nullptr);  // nothing to set yet, nothing made
    EXPECT_FALSE(manager->highlightInstance);
    auto* message = manager->GetMessage();
    ASSERT_NE(message, nullptr);
    EXPECT_FALSE(message->activeSelf());
    EXPECT_EQ(message->transform()->parent(), canvasGo->transform());
    EXPECT_NE(message->GetComponent<UI::CanvasGroup>(), nullptr);
    EXPECT_EQ(manager->GetClickAnyWhere(true)->GetComponent<UI::CanvasGroup>(), nullptr);
    auto* highlight = manager->GetHighlight(true, 0.4f);
    EXPECT_EQ(manager->GetHighlight(0.7f), highlight);
    EXPECT_FLOAT_EQ(highlight->GetComponent<UI::CanvasGroup>()->alpha, 0.7f);
    manager->ShowBackground(true, 0.25f);
    EXPECT_FLOAT_EQ(manager->backgroundInstance->GetComponent<UI::CanvasGroup>()->alpha, 0.25f);
    // A destroyed object leaves its Ref empty, so the next request builds a new highlight instead
    // of returning a dead pointer.
    Object::DestroyImmediate(highlight);
    auto* again = manager->GetHighlight(false, 1);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->activeSelf());
    EXPECT_EQ(manager->GetArrow(true), manager->GetArrow(true));
}

TEST_F(TutorialFlow, AutoSelectedCanvasFollowsTheActiveScene) {
    for (const char* name : {"MenuA", "MenuB"})
        SceneManager::RegisterScene(name[4] == 'A' ? 900 : 901, name, [](Scene&) {
            auto* c = GameObject::Create("Canvas");
            c->AddComponent<UI::Canvas>();
            GameObject::Create("UIManager", c->transform())->AddComponent<Utilities::UI::UIManager>();
        });
    ASSERT_TRUE(SceneManager::LoadScene("MenuA"));
    Frames(1);
    {
        // The manager's fields are filled in while the batch is open, and its canvas is checked
        // after the batch has closed.
        ActivationBatch batch;
        auto* go = GameObject::Create("Tutorials");
        manager = go->AddComponent<TutorialManagerBase>();
        manager->autoSelectCanvas = true;
        manager->donDestroy = true;
        manager->messageTemplate = Template("Message", {300, 80}, 1, true);
    }
    ASSERT_TRUE(manager->canvas);
    EXPECT_EQ(manager->canvas->gameObject()->name(), "UIManager");
    Transform* first = manager->canvas.Get();
    EXPECT_EQ(manager->GetMessage()->transform()->parent(), first);
    ASSERT_TRUE(SceneManager::LoadScene("MenuB"));
    Frames(1);
    ASSERT_TRUE(manager);
    ASSERT_TRUE(manager->canvas);
    EXPECT_NE(manager->canvas.Get(), first);
    // The old message went with its scene; the next one is made under the new canvas.
    EXPECT_EQ(manager->GetMessage()->transform()->parent(), manager->canvas.Get());
}

TEST_F(TutorialFlow, AConditionStartsItsTutorialOnlyWhileTheManagerLives) {
    auto firstRace = EventAsset::Get("FirstRace");
    MakeManager({{"Intro"}, {"Race", TutorialShowType::ShowOneTime, true, firstRace}}, "Intro");
    Part("Race", "race", 1);
    Seconds(0.5f);
    EXPECT_TRUE(Take().empty());
    firstRace->Raise();
    Frames(1);
    EXPECT_EQ(manager->activeTutorial, "Race");
    EXPECT_EQ(Take(), (Strings{"start race 1"}));
    // Destroying the manager must take its listener off the event, which outlives it; a listener
    // left behind would call into a destroyed object on the next Raise.
    Object::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(firstRace->listenerCount(), 0);
    firstRace->Raise();  // nobody left to start anything
    EXPECT_FALSE(TutorialManagerBase::ins());
}

TEST_F(TutorialFlow, AStarterStartsItsTutorialShortlyAfterTheSceneStarts) {
    // The last argument keeps the manager from starting Intro by itself, so the starter alone
    // makes it active, somewhere between 0.15 and 0.25 seconds.
    MakeManager({{"Intro"}, {"Shop"}}, "Intro", false);
    Part("Shop", "shop", 1);
    GameObject::Create("Starter")->AddComponent<TutorialStartBase>()->tutorialName = "Shop";
    Seconds(0.15f);
    EXPECT_FALSE(manager->active);
    Seconds(0.1f);
    EXPECT_TRUE(manager->active);
    EXPECT_EQ(manager->activeTutorial, "Shop");
    Frames(1);
    EXPECT_EQ(Take(), (Strings{"start shop 1"}));
}

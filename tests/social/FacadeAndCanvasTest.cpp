/*
 * Tests the social module from its small helpers up to the facade, the canvas, and the fading and
 * sliding components. The facade and canvas tests share a fixture whose settings point at an
 * address where nothing answers, so a request that is sent soon ends in an error, and counting
 * callbacks shows whether it went out. The canvas is reached through the facade, which therefore
 * has to exist first. Time advances by stepped frames, sixty to the second, so the timing checks
 * can be exact to a few frames.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "SocialFixture.h"
#include "content/social/SocialOverlays.h"
#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "social/Extensions.h"
#include "social/Panels/ScoreItem.h"
#include "social/UI/CanvasFaderScript.h"
#include "social/UI/CanvasSlider.h"
#include "social/UI/SocialCanvas.h"
#include "social/VarnuSocial.h"

using namespace Varnu::SocialApi;
using Varnu::SocialApi::UI::CanvasFaderScript;
using Varnu::SocialApi::UI::CanvasSlider;
using Varnu::SocialApi::UI::SocialCanvas;

namespace {

// ---- Shared helpers ----

TEST(ExtensionsTest, ValidateEmailFollowsThePattern) {
    struct Case {
        const char* email;
        bool ok;
    };
    // The pairs show the limits: a domain label needs two characters, so xy.com passes and x.com
    // fails, while one character is enough before the @. The ending may have four letters but not
    // the six of "museum", and a numeric address passes only with valid numbers.
    for (Case c : {Case{"a@xy.com", true}, Case{"a@x.com", false}, Case{"first.last@mail.example.org", true}, Case{"ab@255.1.0.99", true},
                   Case{"ab@256.1.0.1x", false}, Case{"ab@xy.info", true}, Case{"ab@xy.museum", false}, Case{"ab@x.com", false}, Case{"@x.com", false},
                   Case{"a b@x.com", false}, Case{"\xC3\xA4@x.com", false}, Case{"ab@x", false}, Case{"", false}}) {
        EXPECT_EQ(Extensions::ValidateEmail(std::string(c.email)), c.ok) << c.email;
    }
    EXPECT_FALSE(Extensions::ValidateEmail(std::nullopt));
    // 246 letters and the 8 characters of "@xy.info" make the longest accepted address; one more
    // letter is refused.
    std::string longest = std::string(246, 'a') + "@xy.info";  // 254 characters
    EXPECT_TRUE(Extensions::ValidateEmail(longest));
    EXPECT_FALSE(Extensions::ValidateEmail("a" + longest));
    // Very long input has to come back as refused; a recursive pattern matcher run over all of it
    // could exhaust the stack.
    EXPECT_FALSE(Extensions::ValidateEmail(std::string(200000, 'a') + "@x.com"));
}

// A separator goes only between groups of three, so a number of exactly three digits must not
// start with one.
TEST(ExtensionsTest, AddSeparatorGroupsThousands) {
    EXPECT_EQ(Extensions::AddSeparator(1234567, "."), "1.234.567");
    EXPECT_EQ(Extensions::AddSeparator(1000, ","), "1,000");
    EXPECT_EQ(Extensions::AddSeparator(999, "."), "999");
    EXPECT_EQ(Extensions::AddSeparator(100, ","), "100");
    EXPECT_EQ(Extensions::AddSeparator(0, ","), "0");
}

class DropdownTest : public RoadvexTest::EngineTest {};

TEST_F(DropdownTest, SetDropDownValuesPadsAndReversesAndGetIndexByNameFindsExactText) {
    auto* drop = Engine::GameObject::Create("d")->AddComponent<Engine::UI::Dropdown>();
    // The prompt takes index 0 and the values are added after it, so a value sits at the index
    // equal to its number and the list has 12 + 1 = 13 entries.
    drop->AddOptions({"Day"});
    Extensions::SetDropDownValues(drop, 1, 12, false);
    ASSERT_EQ(drop->options.size(), 13u);
    EXPECT_EQ(drop->options[1].text, "01");
    EXPECT_EQ(drop->options[10].text, "10");
    EXPECT_EQ(drop->options[12].text, "12");
    auto* rev = Engine::GameObject::Create("r")->AddComponent<Engine::UI::Dropdown>();
    Extensions::SetDropDownValues(rev, 1, 12, true);
    EXPECT_EQ(rev->options.front().text, "12");
    EXPECT_EQ(rev->options.back().text, "01");
    // A range whose start lies above its end adds nothing, and the twelve entries stay.
    Extensions::SetDropDownValues(rev, 5, 4, false);
    EXPECT_EQ(rev->options.size(), 12u);

    // The whole text must match: "09" is found at 9, but "9" is not, because the values are padded
    // to two digits. Unknown text, empty text and a null list all give -1.
    EXPECT_EQ(Extensions::GetIndexByName(drop, "Day"), 0);
    EXPECT_EQ(Extensions::GetIndexByName(drop, "09"), 9);
    EXPECT_EQ(Extensions::GetIndexByName(drop, "9"), -1);
    EXPECT_EQ(Extensions::GetIndexByName(drop, ""), -1);
    EXPECT_EQ(Extensions::GetIndexByName(nullptr, "01"), -1);
}

// ---- The facade ----

class FacadeTest : public SocialTest::SocialTestBase {
protected:
    void SetUp() override {
        SocialTestBase::SetUp();
        // Nothing listens here: requests fail fast as network errors.
        Settings::SetOverride(SocialTest::SettingsFor("127.0.0.1:1", "cid", "s3cret"));
        // Installed before the facade is asked for, since ins() creates the facade on first use
        // and the canvas tests expect its screens to be there.
        Content::SocialOverlays::Install();
        social = VarnuSocial::ins();
    }
    VarnuSocial* social = nullptr;
};

// The second TR line does not replace Turkey, and the return after it is stripped. "broken" has no
// tab and ends the reading, so France is never reached and two entries remain.
TEST_F(FacadeTest, CountryTableKeepsFirstEntriesStripsReturnsAndStopsAtATablessLine) {
    auto names = VarnuSocial::ReadCountryNames("TR\tTurkey\r\nDE\tGermany\nTR\tOther\nbroken\nFR\tFrance\n");
    EXPECT_EQ(names.size(), 2u);
    EXPECT_EQ(names["TR"], "Turkey");
    EXPECT_EQ(names["DE"], "Germany");
    EXPECT_FALSE(names.count("FR"));
    EXPECT_TRUE(VarnuSocial::ReadCountryNames("").empty());

    // The shipped table reads whole: every ISO country, alpha-2 keys.
    EXPECT_EQ(social->countryNames.size(), 249u);
    EXPECT_EQ(social->countryNames["DE"], "Germany");
    for (auto& [code, name] : social->countryNames) {
        EXPECT_TRUE(std::regex_match(code, std::regex("[A-Z]{2}"))) << code;
        EXPECT_FALSE(name.empty()) << code;
    }
    social->user.country_code = "DE";
    EXPECT_EQ(social->GetLocalizedCountryName(), "Germany");
    // A code that is not in the table gives an empty name, not the code itself.
    social->user.country_code = "QQ";
    EXPECT_EQ(social->GetLocalizedCountryName(), "");
}

TEST_F(FacadeTest, SecondFacadeDestroysItselfAndTheFirstStays) {
    // Held through a Ref because the second facade takes its whole game object with it, and the
    // Ref then tests false.
    Engine::Ref<Engine::GameObject> copy(Engine::GameObject::Create("copy"));
    copy->AddComponent<VarnuSocial>();
    Frames(1);
    EXPECT_EQ(VarnuSocial::ins(), social);
    EXPECT_FALSE(copy);
}

TEST_F(FacadeTest, LoginWhileAuthenticatedAnswersAtOnceWithTheUser) {
    social->isAuthenticated = true;
    social->user.user_id = 42;
    std::optional<AuthResponse> got;
    // The callback must have run by the time Login returns: no frame is stepped before the check,
    // so the answer comes from the user already held.
    social->Login([&](const AuthResponse& r) { got = r; });
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->status.isSuccess);
    EXPECT_EQ(got->user.user_id, 42);
}

TEST_F(FacadeTest, GuardsRefuseQuietly) {
    int calls = 0;
    social->LogOut([&](const StatusResponse&) { ++calls; });  // signed out
    social->SaveGameStatusFast(1, 1, "", [&](const GameStatusResponse&) { ++calls; });
    // The chosen tab is remembered even though the player is signed out.
    social->ShowFriends(2);
    EXPECT_EQ(social->selectedTab, 2);
    // Gives a callback that arrives late the chance to be counted before the total is checked.
    Frames(5);
    EXPECT_EQ(calls, 0);
}

// Nothing answers the requests, but each one that is sent still ends in its callback, so calls
// counts the saves that went out. A dropped save never calls back.
TEST_F(FacadeTest, SaveThrottleCountsUnscaledTimeAndBanControlPassesIt) {
    social->isAuthenticated = true;
    int calls = 0;
    auto cb = [&](const GameStatusResponse&) { ++calls; };
    social->SaveGameStatus(1, 10, "", cb);
    ASSERT_TRUE(social->lastSave);
    // Kept to show below that a dropped save leaves the time of the last one alone.
    double first = *social->lastSave;
    FramesUntil([&] { return calls == 1; });
    Seconds(10);
    social->SaveGameStatus(1, 10, "", cb);  // dropped
    EXPECT_DOUBLE_EQ(*social->lastSave, first);
    social->SaveGameStatusFast(1, 10, "", cb);  // sent
    FramesUntil([&] { return calls == 2; });
    // Leaves time for an answer to the dropped save, so a total of exactly 2 proves that it was
    // not merely late.
    Seconds(0.5f);
    EXPECT_EQ(calls, 2);
    // This save does not use the test's callback, so the proof that it went out is the moved time
    // and not the count.
    social->BanControl(500);  // clears the throttle, so its save goes out
    EXPECT_GT(*social->lastSave, first);
    // Long enough for the throttle to have run out, so the ordinary save passes again.
    Seconds(900);
    social->SaveGameStatus(1, 10, "", cb);
    FramesUntil([&] { return calls == 3; });
    EXPECT_EQ(calls, 3);
}

// The argument is in seconds and is compared in whole days with the value from the call before.
// The first call has nothing to compare with; 5 to 4 is a normal countdown; 4 to 6 means a new
// week has begun; 6 again is no rise.
TEST_F(FacadeTest, WeekChecksAreTrueOnceTheRemainingDaysGoUp) {
    const double day = 86400;
    EXPECT_FALSE(social->IsWeekEndMenuCheck(5 * day));
    EXPECT_FALSE(social->IsWeekEndMenuCheck(4 * day + 100));
    EXPECT_TRUE(social->IsWeekEndMenuCheck(6 * day));
    EXPECT_FALSE(social->IsWeekEndMenuCheck(6 * day));
    // Would be a first call for this check, so it is false whatever the menu check has stored.
    EXPECT_FALSE(social->IsWeekEndGameCheck(6 * day));  // its own key
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("varnu-remainingDay"), 6);
}

TEST_F(FacadeTest, FriendsCacheIsReadAtCreation) {
    MyFriendsResponse r;
    r.friends = std::vector<AuthResponse::User>(2);
    (*r.friends)[1].user_name = "b";
    social->MyFriendsSetCache(r);
    // Destroyed at once, not at the end of the frame, so that the next ins() has to build a new
    // facade, which can know the friends only from the cache.
    Engine::Object::DestroyImmediate(social->gameObject());
    auto* next = VarnuSocial::ins();
    ASSERT_EQ(next->myFriends.size(), 2u);
    EXPECT_EQ(next->myFriends[1].user_name, "b");
}

// ---- The canvas ----

class CanvasTest : public FacadeTest {
protected:
    SocialCanvas* ui() { return social->socialUI.Get(); }
};

// The results fit the last two digits of the id taken modulo one less than the number of pictures:
// 107 becomes 7, and 7 % 7 = 0, whereas 107 % 7 would be 2. With 8 pictures, 13 gives 6, the
// highest index used.
TEST_F(CanvasTest, AvatarRuleSkipsTheLastPicture) {
    EXPECT_EQ(SocialCanvas::AvatarIndex(7, 8), SocialCanvas::AvatarIndex(107, 8));
    EXPECT_EQ(SocialCanvas::AvatarIndex(7, 8), 0);
    EXPECT_EQ(SocialCanvas::AvatarIndex(13, 8), 6);
    for (int id : {0, 1, 5, 99, 12345}) EXPECT_EQ(SocialCanvas::AvatarIndex(id, 2), 0) << id;
    // With one picture or none the divisor would be 0 or negative, so index 0 is returned instead.
    EXPECT_EQ(SocialCanvas::AvatarIndex(5, 1), 0);
    EXPECT_EQ(SocialCanvas::AvatarIndex(5, 0), 0);
    // The remainder of a negative number is negative in C++, so a negative id needs its own care
    // to stay within 0 to 6.
    int negative = SocialCanvas::AvatarIndex(-3, 8);
    EXPECT_GE(negative, 0);
    EXPECT_LT(negative, 7);
    ASSERT_EQ(ui()->userAvatars.size(), 8u);
    EXPECT_EQ(ui()->AvatarFor(107), ui()->userAvatars[0]);
}

TEST_F(CanvasTest, FlagsAreCatalogueKeysAndUnknownCodesGetTheDefault) {
    // Returns the name of the picture a code leads to. The handle passes to the caller, so it is
    // released here; otherwise each lookup would leave a load behind.
    auto flag = [&](const std::string& code) {
        Engine::UI::SpritePtr got;
        Engine::Assets::AsyncOperationHandle<Engine::UI::Sprite> held;
        SocialCanvas::GetFlagImage(code, [&](auto handle, Engine::UI::SpritePtr s) { held = handle, got = s; });
        Frames(1);
        EXPECT_TRUE(held.IsValid()) << code;  // the caller holds the load
        Engine::Assets::Addressables::Release(held);
        return got ? got->name : std::string("<none>");
    };
    EXPECT_EQ(flag("QQQ"), "_Default");
    // A code shaped like a path counts as unknown and does not lead to another picture.
    EXPECT_EQ(flag("../UI/Rounded"), "_Default");
    EXPECT_EQ(flag(""), "_Default");
    EXPECT_EQ(flag("TUR"), "TUR");
    EXPECT_EQ(flag("TR"), "TUR");  // the service's alpha-2 codes find the same pictures
    EXPECT_EQ(flag("JP"), "JPN");
    // Codes are case-sensitive, so the lower-case form is unknown too.
    EXPECT_EQ(flag("tr"), "_Default");
}

TEST_F(CanvasTest, ScoreRowHoldsItsFlagUntilDestroyedAndOneGoneEarlyHoldsNothing) {
    // Loads already held by others are part of this number, so the test compares with it and not
    // with zero.
    int before = Engine::Assets::Addressables::LoadedCount();
    auto* early = Engine::GameObject::Create("early");
    early->AddComponent<Items::ScoreItem>()->Init("Ada", 5, "DE");
    // The flag's load is still under way at this point. When it finishes, its row is gone, and the
    // load must be given back.
    Engine::Object::Destroy(early);  // gone before the flag arrives
    Frames(2);
    EXPECT_EQ(Engine::Assets::Addressables::LoadedCount(), before);

    auto* row = Engine::GameObject::Create("row");
    auto* item = row->AddComponent<Items::ScoreItem>();
    item->imgCountry = Engine::Ref<Engine::UI::Image>(row->AddComponent<Engine::UI::Image>());
    item->Init("Ada", 1234567, "TR");
    item->Init("Ada", 1234567, "TR");  // asked twice: still one hold
    Frames(1);
    // The second Init must not add a hold of its own, because the row gives back just one when it
    // is destroyed.
    EXPECT_EQ(item->flagOp.ReferenceCount(), 1);
    ASSERT_TRUE(item->imgCountry->sprite);
    EXPECT_EQ(item->imgCountry->sprite->name, "TUR");
    Engine::Object::Destroy(row);
    Frames(1);
    EXPECT_EQ(Engine::Assets::Addressables::LoadedCount(), before);
}

// Showing the box again must cancel the fade-out still running. Otherwise that fade would end
// during the next second and switch the box off while it should be up.
TEST_F(CanvasTest, HidingFadesOutAndShowingAgainBeforeTheEndKeepsItUp) {
    auto box = ui()->canvas_MessageBox;
    ui()->MessageBox(true, "Hello");
    EXPECT_TRUE(box->activeSelf());
    EXPECT_EQ(ui()->txt_Message->text(), "Hello");
    Seconds(1);
    ui()->MessageBox(false, "");
    Seconds(0.2f);
    EXPECT_TRUE(box->activeSelf());  // still fading out
    ui()->MessageBox(true, "Again");
    Seconds(1);
    EXPECT_TRUE(box->activeSelf());
    ui()->MessageBox(false, "");
    Seconds(1);
    EXPECT_FALSE(box->activeSelf());
}

TEST_F(CanvasTest, MessageBoxClosesOnItsButtonAndOnEscape) {
    ui()->MessageBox(true, "x");
    ui()->btn_MessageClose->Press();
    Seconds(1);
    EXPECT_FALSE(ui()->canvas_MessageBox->activeSelf());
    social->ShowMessage("y");
    Frames(1);
    ASSERT_NE(ui()->btn_MessageClose->gameObject()->GetComponent<Engine::UI::KeyBinding>(), nullptr);
}

// The Yes button keeps only the latest action. If listeners piled up, a single press would run
// both.
TEST_F(CanvasTest, SecondConfirmationReplacesTheFirstAction) {
    int first = 0, second = 0;
    ui()->Confirmation([&] { ++first; });
    ui()->Confirmation([&] { ++second; });
    ui()->btn_Confirmation_Yes->Press();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    Seconds(1);
    EXPECT_FALSE(ui()->canvas_Confirmation->activeSelf());
}

TEST_F(CanvasTest, MessageInfoShowsForFourSecondsAndWithoutActionHasNoListener) {
    social->ShowMessageInfo("Title", "Body", nullptr);
    auto banner = ui()->canvas_MessageInfo;
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_EQ(ui()->txt_MessageInfoTitle->text(), "Title");
    EXPECT_EQ(ui()->txt_MessageInfoMessage->text(), "Body");
    EXPECT_EQ(ui()->txt_Message->text(), "");  // the box's text is another label
    // A null action adds no listener, so pressing the banner does nothing.
    EXPECT_EQ(ui()->btn_MessageInfo->onClick.Count(), 0);
    // Just short of the four seconds; the next wait brings the total to 5.1 s, which leaves room
    // for the fade-out.
    Seconds(3.9f);
    EXPECT_TRUE(banner->activeSelf());
    Seconds(1.2f);
    EXPECT_FALSE(banner->activeSelf());
    int clicks = 0;
    social->ShowMessageInfo("T", "M", [&] { ++clicks; });
    ui()->btn_MessageInfo->Press();
    EXPECT_EQ(clicks, 1);
}

class FaderSliderTest : public RoadvexTest::EngineTest {};

TEST_F(FaderSliderTest, FadeInEndsJustPastTheBoundAndAZeroDurationKeepsOnePerSecond) {
    auto* go = Engine::GameObject::Create("panel");
    auto* group = go->AddComponent<Engine::UI::CanvasGroup>();
    auto* fader = go->AddComponent<CanvasFaderScript>();
    int done = 0;
    fader->onCompleteEvent.AddListener([&] { ++done; });
    fader->StartFading(CanvasFaderScript::eFadeType::fade_in);
    int frames = 0;
    // The limit of 600 frames, ten seconds, makes a fader that never ends fail the checks below
    // instead of hanging the run.
    while (fader->_isFading && frames < 600) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(done, 1);
    // The fade ends once alpha is past 0.95, which at 2 per second takes 0.475 s. With steps of
    // 1/30, frame 28 gives 0.933 and frame 29 gives 0.967, so alpha stops there and is not rounded
    // up to 1.
    EXPECT_NEAR(frames / 60.0, 0.475, 0.02);
    EXPECT_GT(fader->_alpha, 0.95f);
    EXPECT_LT(fader->_alpha, 1.0f);
    EXPECT_FLOAT_EQ(group->alpha, fader->_alpha);

    auto* slow = Engine::GameObject::Create("slow");
    // Inactive while it is set up, so the fader first wakes after its duration has been set to 0.
    slow->SetActive(false);
    slow->AddComponent<Engine::UI::CanvasGroup>();
    auto* f2 = slow->AddComponent<CanvasFaderScript>();
    f2->fadingDuration = 0;
    slow->SetActive(true);
    // A zero duration cannot be turned into a speed by division, so the speed stays at 1 per
    // second.
    EXPECT_FLOAT_EQ(f2->fadeSpeed, 1);

    // Must be listening before the fader without a CanvasGroup is created, as its warning is
    // expected straight away.
    Engine::LogCapture log;
    Engine::GameObject::Create("bare")->AddComponent<CanvasFaderScript>();
    EXPECT_TRUE(log.Contains("[warning] CanvasFadeScript: please add a Canvas Group to the Canvas"));
}

TEST_F(FaderSliderTest, SlideFromTheRightArrivesInTwoThirdsOfASecondAndWaitsForItsLeader) {
    auto* go = Engine::GameObject::Create("banner");
    auto* rt = go->AddComponent<Engine::UI::RectTransform>();
    // The resting place: the slide ends at x = 0, and the y of 50 has to survive it.
    rt->anchoredPosition = {0, 50};
    auto* slider = go->AddComponent<CanvasSlider>();
    auto* follower = Engine::GameObject::Create("follower");
    follower->AddComponent<Engine::UI::RectTransform>();
    auto* next = follower->AddComponent<CanvasSlider>();
    // Makes the follower wait for the leader's end, even though both are told to animate in the
    // same frame.
    next->playWhenThisEnds = Engine::Ref<CanvasSlider>(slider);

    slider->Animate(CanvasSlider::SlideFrom::Right);
    next->Animate(CanvasSlider::SlideFrom::Left);
    // Animate moves the panel to its starting side at once, before any frame has run.
    EXPECT_FLOAT_EQ(rt->anchoredPosition.x, 1000);
    // Covering 1000 units in two thirds of a second means 25 units a frame: after 39 frames 975
    // are done, and the 40th arrives. Checking at 39 and 41 leaves one frame of slack on either
    // side.
    Frames(39);
    EXPECT_FALSE(slider->endedAnimation);
    EXPECT_FLOAT_EQ(next->getRect->anchoredPosition.x, -1000);  // waiting
    Frames(2);
    EXPECT_TRUE(slider->endedAnimation);
    EXPECT_FLOAT_EQ(rt->anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(rt->anchoredPosition.y, 50);
    // The follower must be on its way one frame after the leader has been seen to end.
    Frames(1);
    EXPECT_GT(next->getRect->anchoredPosition.x, -1000);
}

} // namespace

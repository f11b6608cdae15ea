/*
 * Drives link, lock, purchase, preference, back and terms buttons by calling their handlers and
 * checking what was opened, stored or switched. A fake launcher records links in place of opening
 * them. Persistence is tested by saving, dropping the in-memory state and building the objects
 * again, since a value that survives must have come from storage. Objects made before such a
 * restart are gone, so tests fetch or build new ones afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/sdk/LinkOpener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/core/AudioSourceX.h"
#include "game/core/BackButton.h"
#include "game/core/MnAudio.h"
#include "game/core/MnPlayer.h"
#include "game/core/OpenUrl.h"
#include "game/core/OpenUrlByCountry.h"
#include "game/core/Player.h"
#include "game/core/PlayerPrefsButton.h"
#include "game/core/PlayerPrefsLockButton.h"
#include "game/core/PlayerPrefsUnlockButton.h"
#include "game/core/RM.h"
#include "game/core/TermsOfService.h"
#include "game/core/WidgetCollider.h"
#include "game/core/ToggleSwap.h"
#include "game/frontend/StoreManager.h"
#include "game/frontend/StoreManagerIAP.h"
#include "game/frontend/UIHelper.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

using namespace Engine;
using namespace Game;

namespace {

class LinksButtonsTest : public RoadvexTest::EngineTest {
protected:
    RoadvexTest::TempDataFolder dir;
    // One entry for each launch, holding the last launcher argument, which is the link itself.
    std::vector<std::string> opened;
    std::string oldLang;
    void SetUp() override {
        EngineTest::SetUp();
        Player::ForgetCache();
        // LANG belongs to the whole process and the region test changes it, so its value is kept
        // for TearDown.
        if (const char* l = std::getenv("LANG")) oldLang = l;
        // The launcher captures this, so TearDown has to remove it before the fixture is
        // destroyed. Returning true reports a successful launch.
        Sdk::LinkOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
    }
    void TearDown() override {
        EngineTest::TearDown();
        Player::ForgetCache();
        Sdk::LinkOpener::SetLauncher(nullptr);
        ::setenv("LANG", oldLang.c_str(), 1);
    }
    // Imitates closing and reopening the game: the runtime and its objects are reset, the cached
    // player is forgotten and the preferences are read again. Pointers to earlier objects must not
    // be used after this call.
    static void Restart() {
        Runtime::Reset();
        Player::ForgetCache();
        PlayerPrefs::Reload();
    }
};

TEST_F(LinksButtonsTest, LinksOpenPerRegionWithTheDefaultOtherwise) {
    auto* go = GameObject::Create("Links");
    auto* byCountry = go->AddComponent<OpenUrlByCountry>();
    byCountry->defaultUrl = "https://roadvex.example/";
    struct Case {
        const char* lang;
        bool withList;
        const char* expected;
    } cases[] = {
        {"de_DE.UTF-8", true, "https://roadvex.example/"},
        {"tr_TR.UTF-8", true, "https://roadvex.example/tr"},
        {"en_US.UTF-8", true, "https://roadvex.example/us"},
        {"tr_TR.UTF-8", false, "https://roadvex.example/"},
    };
    for (auto c : cases) {
        ::setenv("LANG", c.lang, 1);
        // The component is reused for all cases, so the list from the case before has to go. The
        // region is taken from LANG: tr_TR picks the TR entry, while de_DE has none and gets the
        // default, as does an empty list.
        byCountry->urls.clear();
        if (c.withList) byCountry->urls = {{"TR", "https://roadvex.example/tr"}, {"US", "https://roadvex.example/us"}};
        opened.clear();
        byCountry->Open();
        ASSERT_EQ(opened.size(), 1u) << c.lang;
        EXPECT_EQ(opened[0], c.expected) << c.lang;
    }
    auto* link = go->AddComponent<OpenUrl>();
    link->SetUrl("https://roadvex.example/terms");
    opened.clear();
    link->Open();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://roadvex.example/terms");
    // Anything but a web or store link never reaches the launcher.
    link->SetUrl("file:///etc/passwd");
    link->Open();
    // The count is still 1 from the terms link, which shows the file link was dropped.
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(LinksButtonsTest, RoadsComeFromThePrefabRegistryAndStoresByType) {
    EXPECT_EQ(RM::GetRoadPrefab("Highway"), nullptr);
    // GetRoadPrefab adds the Roads/ prefix itself, so callers pass the bare name. A name with a
    // path in it matches no registered prefab and gives null.
    SceneManager::RegisterPrefab({"Roads/Highway", [](GameObject&) {}});
    ASSERT_NE(RM::GetRoadPrefab("Highway"), nullptr);
    EXPECT_EQ(RM::GetRoadPrefab("../Highway"), nullptr);

    struct CashStore : StoreManagerIAP {};
    struct GoldStore : StoreManagerIAP {};
    EXPECT_EQ(StoreManager::GetStore<CashStore>(), nullptr);
    StoreManager::selectedStore = std::make_shared<CashStore>();
    EXPECT_NE(StoreManager::GetStore<CashStore>(), nullptr);
    // With no store selected the answer is null, but a selected store of another type throws.
    // Callers must therefore ask for the type that is actually open.
    EXPECT_THROW(StoreManager::GetStore<GoldStore>(), std::bad_cast);
    // The selected store is a static that a runtime reset clears, so it does not leak into another
    // session.
    Runtime::Reset();
    EXPECT_EQ(StoreManager::selectedStore, nullptr);
}

TEST_F(LinksButtonsTest, TheOffMarkFollowsTheToggle) {
    auto* go = GameObject::Create("Toggle");
    auto* toggle = go->AddComponent<UI::Toggle>();
    auto* off = GameObject::Create("Off", go->transform());
    go->AddComponent<ToggleSwap>()->checkmarkOff = off;
    // Starting with off makes the following switch to on a real change, whatever state the toggle
    // was created in.
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    EXPECT_FALSE(off->activeSelf());
    toggle->SetIsOn(false);
    EXPECT_TRUE(off->activeSelf());
}

TEST_F(LinksButtonsTest, ALockButtonPressedOnceStaysLockedAfterARestart) {
    auto make = [] {
        // The key is assigned after AddComponent, so activation waits for the end of the scope;
        // otherwise the button would look up its stored state without a key.
        ActivationBatch batch;
        auto* go = GameObject::Create("Lock");
        auto* hit = go->AddComponent<UI::Image>();
        auto* lock = go->AddComponent<PlayerPrefsLockButton>();
        lock->key = "GiftTaken";
        lock->buttonCollider = hit->gameObject();
        return lock;
    };
    auto* lock = make();
    EXPECT_TRUE(WidgetCollider::IsEnabled(lock->buttonCollider.Get()));
    lock->OnClick();
    EXPECT_FALSE(WidgetCollider::IsEnabled(lock->buttonCollider.Get()));
    Restart();
    // The first button was destroyed by the restart. The new one reads the stored flag as it
    // wakes, with no frame in between, and starts out locked.
    lock = make();
    EXPECT_TRUE(lock->_bool);
    EXPECT_FALSE(WidgetCollider::IsEnabled(lock->buttonCollider.Get()));
}

TEST_F(LinksButtonsTest, AnItemIsUnlockedOnceForCash) {
    auto* wallet = MnPlayer::ins();
    Frames(1);
    auto make = [] {
        ActivationBatch batch;
        auto* go = GameObject::Create("Item");
        auto* item = go->AddComponent<PlayerPrefsUnlockButton>();
        item->price = 500;
        item->key = "UnlockBuy1";
        go->AddComponent<UI::Image>();
        item->unlockedCollider = go;
        item->unlockButton = GameObject::Create("Buy", go->transform());
        item->priceLabel = item->unlockButton->AddComponent<UI::TextGraphic>();
        return item;
    };
    auto* item = make();
    EXPECT_EQ(item->priceLabel->text(), "500");
    EXPECT_TRUE(item->unlockButton->activeSelf());
    EXPECT_FALSE(WidgetCollider::IsEnabled(item->unlockedCollider.Get()));

    // 400 is short of the price of 500, so nothing may change, including the stored key. The next
    // attempt has exactly 500, which is enough and leaves 0.
    wallet->playerSave.cash = 400;
    item->TryBuy();
    EXPECT_EQ(wallet->playerSave.cash, 400);
    EXPECT_TRUE(item->unlockButton->activeSelf());
    EXPECT_FALSE(PlayerPrefs::HasKey("UnlockBuy1"));

    wallet->playerSave.cash = 500;
    item->TryBuy();
    EXPECT_EQ(wallet->playerSave.cash, 0);
    EXPECT_FALSE(item->unlockButton->activeSelf());
    EXPECT_TRUE(WidgetCollider::IsEnabled(item->unlockedCollider.Get()));

    Restart();
    item = make();
    EXPECT_TRUE(item->_bool) << "remembered";
    EXPECT_FALSE(item->unlockButton->activeSelf());

    LogCapture log;
    item->price = -100;
    // Marks the item as not owned again, so that TryBuy gets as far as the price. A price of -100
    // would pass a plain comparison with the cash and turn 10 into 110.
    item->_bool = false;
    // The wallet is fetched again because the pointer from the start of the test predates the
    // restart.
    MnPlayer::ins()->playerSave.cash = 10;
    item->TryBuy();
    EXPECT_TRUE(log.Contains("price -100 refused"));
    EXPECT_EQ(MnPlayer::ins()->playerSave.cash, 10);
}

TEST_F(LinksButtonsTest, AStoredValueKeepsTheScenesUntilSaved) {
    auto* go = GameObject::Create("Pref");
    // The object stays inactive until key and type are set, because the stored value is read on
    // activation. With nothing stored, the scene's 0.7 is kept.
    go->SetActive(false);
    auto* pref = go->AddComponent<PlayerPrefsButton>();
    pref->key = "Sensitivity";
    pref->saveFloat = true;
    pref->_float = 0.7f;
    go->SetActive(true);
    EXPECT_FLOAT_EQ(pref->_float, 0.7f);
    pref->_float = 0.3f;
    pref->Save();
    pref->_float = 0.9f;
    // Switching off and on reads the preference again, so the unsaved 0.9 gives way to the saved
    // 0.3.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(pref->_float, 0.3f);
}

TEST_F(LinksButtonsTest, TheBackButtonIsSilentWhileTheRoomIsLocked) {
    auto* audio = MnAudio::ins();
    auto* sound = GameObject::Create("Click");
    auto* src = sound->AddComponent<AudioSource>();
    // 4410 samples at 44100 a second last a tenth of a second. No frame runs before the checks, so
    // a started clip is still playing.
    src->SetClip(std::make_shared<AudioClip>("click", 1, 44100, std::vector<float>(4410, 0.1f)));
    audio->button = sound->AddComponent<AudioSourceX>();
    int backs = 0;
    UIHelper::OnBackButton = [&] { ++backs; };
    auto* back = GameObject::Create("Back")->AddComponent<BackButton>();
    bool locked = true;
    BackButton::roomLocked = [&] { return locked; };
    back->OnClick();
    EXPECT_EQ(backs, 0);
    EXPECT_FALSE(src->isPlaying());
    locked = false;
    back->OnClick();
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(src->isPlaying());
    // An empty hook counts as not locked, so the button works in scenes that set none. Clearing it
    // also drops the reference to the local flag.
    BackButton::roomLocked = nullptr;
    back->OnClick();
    EXPECT_EQ(backs, 2) << "without a rooms manager the room is not locked";
}

TEST_F(LinksButtonsTest, TheTermsShowOnceAndTheirAcceptanceIsKept) {
    SceneManager::RegisterScene(0, "Terms", [](Scene&) {
        auto* go = GameObject::Create("Terms");
        auto* terms = go->AddComponent<TermsOfService>();
        terms->termsOfServiceCanvas = GameObject::Create("Panel");
        terms->termsOfServiceCanvas->SetActive(false);
        auto* helper = go->AddComponent<LoaderHelper>();
        helper->levelNo = 2;
        terms->loader = helper;
    });
    SceneManager::RegisterScene(2, "Next", [](Scene&) {});
    SceneManager::LoadScene(0);
    // The panel is due after about one second: still hidden at 0.9 and shown at 1.1.
    Seconds(0.9f);
    // The scene's builder created the objects, so they are looked up by name.
    auto* terms = GameObject::Find("Terms")->GetComponent<TermsOfService>();
    GameObject* panel = terms->termsOfServiceCanvas.Get();
    EXPECT_FALSE(panel->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Terms");
    terms->ContinueButton();
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Next");

    // Forgetting the cached player makes the acceptance come from storage. The same scene then
    // moves on to Next by itself after the wait.
    Player::ForgetCache();
    EXPECT_TRUE(Player::ins().Policy) << "saved";
    SceneManager::LoadScene(0);
    Seconds(1.1f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Next") << "no panel the second time";
}

} // namespace

/*
 * Drives the panel manager through showing, replacing and releasing panels, and checks what stays
 * in the scene and in the catalogue. ShowPanel records the requested name at once, but the
 * template and then the instance arrive over later frames, so tests advance a few frames before
 * reading loadedPanels. The catalogue's loaded count serves as a leak check: it shows whether
 * templates were given back along with their instances. Several tests step in halfway through a
 * load, where the order of arrival matters.
 */
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"
#include "FrameworkFixture.h"
#include "utilities/core/Log.h"

using namespace Engine;
using namespace Utilities::UI;

using Panels = RoadvexTest::FrameworkTest;

TEST_F(Panels, HomeOnStartAndNonPopupReplacesEverything) {
    AddPanel("Home", false);
    AddPanel("Shop", false);
    AddPanel("Offer", true);
    MakeManager("Home", true);
    Frames(4);
    ASSERT_EQ(manager->loadedPanels.size(), 1u);
    GameObject* home = manager->loadedPanels[0].Get();
    EXPECT_TRUE(home->activeInHierarchy());
    // With no parent given, a panel goes under the manager itself.
    EXPECT_EQ(home->transform()->parent(), manager->transform());
    manager->ShowPanel("Offer");
    Frames(4);
    EXPECT_EQ(manager->loadedPanels.size(), 2u);  // a popup keeps the screen below it
    // These references turn false once their object is destroyed, which a raw pointer could not
    // show.
    Ref<GameObject> homeRef(home), offerRef(manager->loadedPanels[1].Get());
    manager->ShowPanel("Shop");
    Frames(4);
    ASSERT_EQ(manager->loadedPanels.size(), 1u);
    EXPECT_FALSE(homeRef);
    EXPECT_FALSE(offerRef);  // popups go too
    // The name is recorded when Shop is requested, and releasing the old panels clears it
    // afterwards, so it is empty although Shop is on screen.
    EXPECT_EQ(manager->lastPanelName, "");  // emptied by the release
    EXPECT_EQ(Assets::Addressables::LoadedCount(), 1);  // only Shop's template is held
}

// Home is a popup here, so a second copy would stack on the first instead of replacing it, and the
// counter would expose it. An ignored request does not call its callback, even later.
TEST_F(Panels, RepeatedNameIgnoredUntilReleased) {
    int loaded = 0;
    AddPanel("Home", true);
    MakeManager();
    // After the name come the child index, the parent, an extra wait in seconds, a flag and the
    // callback that receives the instance.
    manager->ShowPanel("Home", 0, nullptr, 0, false, [&](GameObject*) { ++loaded; });
    manager->ShowPanel("Home", 0, nullptr, 0, false, [&](GameObject*) { ++loaded; });  // still loading: ignored
    Frames(4);
    EXPECT_EQ(loaded, 1);
    manager->ShowPanel("Home", 0, nullptr, 0, false, [&](GameObject*) { ++loaded; });
    Frames(4);
    EXPECT_EQ(loaded, 1);
    manager->ReleasePanel(manager->loadedPanels[0].Get());
    // The list is empty without a frame in between, so the same name can be requested again
    // straight away.
    EXPECT_TRUE(manager->loadedPanels.empty());
    manager->ShowPanel("Home", 0, nullptr, 0, false, [&](GameObject*) { ++loaded; });
    Frames(4);
    EXPECT_EQ(loaded, 2);
}

TEST_F(Panels, MissingNamesTablesAndForeignObjects) {
    EnableLibraryLog();
    LogCapture log;
    MakeManager();
    // An empty table gives no value at all, not an empty list.
    EXPECT_FALSE(manager->GetPanelNames().has_value());
    manager->ShowPanel("Ghost");
    EXPECT_TRUE(log.Contains("Ghost Panel Not Found!"));
    // The name is recorded even though the lookup failed.
    EXPECT_EQ(manager->lastPanelName, "Ghost");
    AddPanel("Zeta", false);
    AddPanel("Alpha", false);
    // The names come back sorted, not in the order they were added.
    EXPECT_EQ(*manager->GetPanelNames(), (std::vector<std::string>{"Alpha", "Zeta"}));
    auto* stranger = GameObject::Create("Stranger");
    manager->ReleasePanel(stranger);
    EXPECT_TRUE(stranger->IsAlive());
    manager->data = nullptr;
    manager->ShowPanel("Alpha");
    EXPECT_EQ(manager->lastPanelName, "Alpha");  // recorded, nothing loads
    Frames(3);
    EXPECT_TRUE(manager->loadedPanels.empty());
}

// The index counts from zero: with three children, index 2 switches off the first two and leaves
// the last one on.
TEST_F(Panels, IndexKeepsOneChildAndParentIsHonoured) {
    AddPanel("Tabs", false, nullptr, 3);
    MakeManager();
    auto* holder = GameObject::Create("Holder", canvasGo->transform());
    Engine::UI::RectOf(holder);
    manager->ShowPanel("Tabs", 2, holder->transform());
    Frames(4);
    ASSERT_EQ(manager->loadedPanels.size(), 1u);
    Transform* t = manager->loadedPanels[0]->transform();
    EXPECT_EQ(t->parent(), holder->transform());
    EXPECT_FALSE(t->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(t->GetChild(1)->gameObject()->activeSelf());
    EXPECT_TRUE(t->GetChild(2)->gameObject()->activeSelf());
}

// The panel stays hidden for the table's loading time plus the wait passed to ShowPanel: 0.5 +
// 0.25 = 0.75 seconds after its instance is made. The overlay is present meanwhile and gone once
// the panel shows.
TEST_F(Panels, LoadingOverlayThenWait) {
    SceneManager::RegisterPrefab({"Overlay", [](GameObject& root) { Engine::UI::RectOf(&root); }});
    Assets::Addressables::AddEntry({"Overlay", "Prefab", "Overlay"});
    data->loading = Assets::AssetReference("Overlay");
    data->loadingTime = 0.5f;
    AddPanel("Slow", false, [](UIBase& u) { u.showLoading = true; });
    MakeManager();
    GameObject* instance = nullptr;
    float shownAt = -1, madeAt = -1;
    manager->ShowPanel("Slow", 0, nullptr, 0.25f, false, [&](GameObject* go) {
        instance = go;
        madeAt = Time::time();
        // The callback receives the instance before it is enabled, so a listener added here still
        // catches the first onEnable.
        go->GetComponent<UIBase>()->onEnable.AddListener([&] { shownAt = Time::time(); });
    });
    Frames(3);
    EXPECT_NE(Find("Overlay (Clone)"), nullptr);
    Seconds(1);
    ASSERT_NE(instance, nullptr);
    EXPECT_NEAR(shownAt - madeAt, 0.75f, 0.05f);
    EXPECT_EQ(Find("Overlay (Clone)"), nullptr);
}

// Requests count in the order they were made, not the order they finish. Old was asked for first,
// so when its instance arrives after New's it is discarded instead of replacing the newer screen.
TEST_F(Panels, OlderScreenFinishingLateIsDropped) {
    AddPanel("Old", false);
    AddPanel("New", false);
    MakeManager();
    // New's template is already loaded, so its instance arrives a frame before Old's.
    auto warm = Assets::Addressables::LoadAssetAsync<Assets::GameObjectTemplate>("New");
    Frames(1);
    manager->ShowPanel("Old");
    manager->ShowPanel("New");
    Frames(5);
    ASSERT_EQ(manager->loadedPanels.size(), 1u);
    EXPECT_EQ(manager->loadedPanels[0]->name(), "New (Clone)");
    EXPECT_EQ(Find("Old (Clone)"), nullptr);
    // This is the test's own hold on the template, separate from the manager's, and has to be
    // given back separately.
    Assets::Addressables::Release(warm);
}

TEST_F(Panels, DestroyActionAndManagerTeardown) {
    int destroyed = 0;
    AddPanel("Home", false);
    MakeManager();
    // The last argument runs when the panel is destroyed; here that comes from removing the
    // manager, not from ReleasePanel.
    manager->ShowPanel("Home", 0, nullptr, 0, false, nullptr, [&] { ++destroyed; });
    Frames(4);
    Object::Destroy(manager->gameObject());
    // Destroy takes effect later, so frames must pass before the action and the template count can
    // be checked.
    Frames(2);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Assets::Addressables::LoadedCount(), 0);
}

TEST_F(Panels, ManagerGoneMidLoadLeavesNoOrphan) {
    AddPanel("Home", false);
    MakeManager();
    manager->ShowPanel("Home");
    Frames(1);  // the template is in; the instance is on its way
    // Destroyed between the two stages of loading. The pending load must then drop its instance
    // and release its template without a manager to return to.
    Object::DestroyImmediate(manager->gameObject());
    Frames(3);
    EXPECT_EQ(Find("Home (Clone)"), nullptr);
    EXPECT_EQ(Assets::Addressables::LoadedCount(), 0);
}

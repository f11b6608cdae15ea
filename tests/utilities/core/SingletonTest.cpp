/*
 * Pins down how two kinds of singleton are found, cached, created and forgotten. The small
 * managers below stand in for game managers: one kind is looked up in the loaded scenes, the other
 * is built on first use and kept across loads. The fixture registers scenes that differ in which
 * manager they hold, and the tests load them in turn and ask for the instance again. The later
 * tests quit the application, check that the accessors stay silent, then reset the runtime and
 * check that they work again.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQuery.h"
#include "support/EngineFixture.h"
#include "utilities/core/Singleton.h"
#include "utilities/core/SingletonDD.h"

using namespace Engine;

namespace {
// The value tells which scene built the instance: 1 comes from SingletonA and 2 from SingletonB.
class SceneMgr : public Utilities::Singleton<SceneMgr> {
    ROADVEX_TYPE(SceneMgr)
public:
    int value = 0;
};

class HiddenMgr : public Utilities::Singleton<HiddenMgr> {
    ROADVEX_TYPE(HiddenMgr)
};

// Reads its own accessor while it is still waking up, which is during the ins() call that creates
// it.
class RunMgr : public Utilities::SingletonDD<RunMgr> {
    ROADVEX_TYPE(RunMgr)
public:
    RunMgr* seenInAwake = nullptr;
    void Awake() override {
        // The base Awake runs before the accessor is read, so the read sees the state the base has
        // set up.
        SingletonDD::Awake();
        seenInAwake = RunMgr::ins();
    }
};

// Reads another manager while the game quits, as a save-on-quit would.
class QuitReader : public Utilities::SingletonDD<QuitReader> {
    ROADVEX_TYPE(QuitReader)
public:
    // Both results are static, so the test reads them without needing the object after the quit.
    static inline bool askedDuringQuit = false;
    // Starts as a non-null marker that is never dereferenced, so a stored nullptr can be told from
    // no answer at all.
    static inline RunMgr* answer = reinterpret_cast<RunMgr*>(1);
    void OnApplicationQuit() override {
        SingletonDD::OnApplicationQuit();
        askedDuringQuit = true;
        answer = RunMgr::ins();
    }
};

int CountObjectsNamed(const std::string& name) {
    int n = 0;
    // A comparison adds 0 or 1, so n ends as the number of objects whose name matches exactly.
    ForEachGameObject([&](GameObject& go) { n += go.name() == name; }, true);
    return n;
}
} // namespace

class Singletons : public RoadvexTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The builders run when a scene is loaded, not here, so each test starts without a
        // SceneMgr.
        SceneManager::RegisterScene(90, "SingletonA", [](Scene&) { GameObject::Create("MgrA")->AddComponent<SceneMgr>()->value = 1; });
        SceneManager::RegisterScene(91, "SingletonB", [](Scene&) { GameObject::Create("MgrB")->AddComponent<SceneMgr>()->value = 2; });
        SceneManager::RegisterScene(92, "SingletonEmpty", [](Scene&) {});
    }
};

TEST_F(Singletons, SceneSingletonFindsButNeverCreates) {
    EXPECT_TRUE(SceneMgr::IsNull());
    EXPECT_EQ(SceneMgr::ins(), nullptr);
    // The failed search above must leave the cache empty.
    EXPECT_TRUE(SceneMgr::IsNull());
    EXPECT_EQ(CountObjectsNamed("SceneMgr (Singleton)"), 0);

    SceneManager::LoadScene("SingletonA");
    EXPECT_TRUE(SceneMgr::IsNull());  // IsNull does not search
    ASSERT_NE(SceneMgr::ins(), nullptr);
    EXPECT_EQ(SceneMgr::ins()->value, 1);
    EXPECT_FALSE(SceneMgr::IsNull());
}

TEST_F(Singletons, CachedInstanceDyingWithItsSceneIsLookedUpAgain) {
    SceneManager::LoadScene("SingletonA");
    // This call fills the cache; without it the next load would leave no stale instance to
    // replace.
    ASSERT_EQ(SceneMgr::ins()->value, 1);
    SceneManager::LoadScene("SingletonB");
    ASSERT_NE(SceneMgr::ins(), nullptr);
    EXPECT_EQ(SceneMgr::ins()->value, 2);
    // With no replacement in the new scene the answer must be nullptr, not the instance that died
    // with SingletonB.
    SceneManager::LoadScene("SingletonEmpty");
    EXPECT_EQ(SceneMgr::ins(), nullptr);
}

TEST_F(Singletons, FirstFoundWinsAndDuplicatesBothLive) {
    auto* first = GameObject::Create("One")->AddComponent<SceneMgr>();
    auto* second = GameObject::Create("Two")->AddComponent<SceneMgr>();
    EXPECT_EQ(SceneMgr::ins(), first);
    // A frame passes so that a removal put off to the end of the frame would show in the next
    // check.
    Frames(1);
    EXPECT_TRUE(second->IsAlive());
    EXPECT_EQ(SceneMgr::ins(), first);
}

TEST_F(Singletons, InactiveManagerIsFoundOnlyWhenAskedFor) {
    auto* go = GameObject::Create("Hidden");
    auto* mgr = go->AddComponent<HiddenMgr>();
    go->SetActive(false);
    EXPECT_EQ(HiddenMgr::ins(), nullptr);
    // The earlier nullptr is not remembered as a final answer: the next call searches again, now
    // with inactive objects included.
    HiddenMgr::searchDisableObjects = true;
    EXPECT_EQ(HiddenMgr::ins(), mgr);
}

TEST_F(Singletons, PersistentSingletonIsCreatedOnceNamedAndSurvivesLoads) {
    EXPECT_TRUE(RunMgr::IsNull());
    auto* mgr = RunMgr::ins();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->gameObject()->name(), "RunMgr (Singleton)");
    // The re-entrant lock let Awake read ins, and the search found the new component.
    EXPECT_EQ(mgr->seenInAwake, mgr);
    EXPECT_EQ(RunMgr::ins(), mgr);
    EXPECT_EQ(CountObjectsNamed("RunMgr (Singleton)"), 1);

    SceneManager::LoadScene("SingletonA");
    SceneManager::LoadScene("SingletonB");
    // Two loads have replaced the ordinary scene, yet the pointer is the same, because the object
    // lives in the scene that loads leave alone.
    EXPECT_EQ(RunMgr::ins(), mgr);
    EXPECT_EQ(mgr->gameObject()->scene(), SceneManager::DontDestroyOnLoadScene());
}

TEST_F(Singletons, AfterQuitNoAccessorAnswersAndNothingIsRecreated) {
    SceneManager::LoadScene("SingletonA");
    ASSERT_NE(SceneMgr::ins(), nullptr);
    // Creates the reader, so that there is an object to receive the quit callback.
    QuitReader::ins();
    // Statics outlive a test, so the flag is cleared before the quit that should set it.
    QuitReader::askedDuringQuit = false;
    Application::Quit();
    EXPECT_FALSE(Runtime::Step());
    // RunMgr never existed; asking for it during the quit must not build it.
    EXPECT_TRUE(QuitReader::askedDuringQuit);
    EXPECT_EQ(QuitReader::answer, nullptr);
    // Asking repeatedly shows that a refused call does not change the state in a way that lets a
    // later one through.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(SceneMgr::ins(), nullptr);
        EXPECT_EQ(RunMgr::ins(), nullptr);
        EXPECT_EQ(QuitReader::ins(), nullptr);
    }
    EXPECT_EQ(CountObjectsNamed("RunMgr (Singleton)"), 0);
}

TEST_F(Singletons, RuntimeResetLeavesEveryTypeClean) {
    QuitReader::ins();
    HiddenMgr::searchDisableObjects = true;
    Application::Quit();
    Runtime::Step();
    // Confirms that the accessors are shut before the reset, so the instance found afterwards is
    // owed to the reset.
    ASSERT_EQ(RunMgr::ins(), nullptr);

    Runtime::Reset();
    EXPECT_FALSE(HiddenMgr::searchDisableObjects);
    // The reader created before the quit must no longer be cached.
    EXPECT_TRUE(QuitReader::IsNull());
    auto* mgr = RunMgr::ins();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->gameObject()->name(), "RunMgr (Singleton)");
}

/*
 * Checks scene loading, prefab copies, transforms and build indices. The fixture first registers
 * two scenes and two prefabs, each with a function that creates its objects, and the tests then
 * load or instantiate them by name or index. Results are read from objects found by name, from
 * captured log text, and from listeners on the scene manager's events. Small marker components
 * note what was already true when their Awake ran, since a later look could not tell the order.
 */
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQuery.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {
class Marker : public Component {
    ROADVEX_TYPE(Marker)
public:
    // Tests as false once its target has been destroyed, which the scene replacement test uses to
    // see that an object is gone.
    Ref<GameObject> wired;
    bool wiredInAwake = false;
    void Awake() override { wiredInAwake = static_cast<bool>(wired); }
};
} // namespace

class Scenes : public RoadvexTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::RegisterScene(0, "First", [](Scene&) { GameObject::Create("InFirst")->AddComponent<Marker>(); });
        SceneManager::RegisterScene(1, "Second", [](Scene&) { GameObject::Create("InSecond"); });
        // The marker is added first and wired afterwards, so Awake must be held back until this
        // function has returned. If it ran inside AddComponent, wiredInAwake would stay false.
        SceneManager::RegisterPrefab({"Car", [](GameObject& root) {
                                          auto* wheel = GameObject::Create("Wheel", root.transform());
                                          auto* m = root.AddComponent<Marker>();
                                          m->wired = wheel;  // wired before Awake runs
                                      }});
        SceneManager::RegisterPrefab({"Hidden", [](GameObject& root) { root.SetActive(false); }});
    }
};

TEST_F(Scenes, SingleLoadReplacesObjectsButKeepsSurvivors) {
    ASSERT_TRUE(SceneManager::LoadScene("First"));
    auto* keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    Ref<GameObject> first(GameObject::Find("InFirst"));
    ASSERT_TRUE(first);
    int loaded = 0;
    // Adds 1 only for the scene named Second, so the expected total of 1 means exactly one event
    // for that load.
    SceneManager::sceneLoaded.AddListener([&](Scene& s, LoadSceneMode) { loaded += s.name() == "Second"; });
    SceneManager::LoadScene(1);
    // A single load destroys the objects of the scene it replaces. Keeper outlives it only because
    // it was marked with DontDestroyOnLoad.
    EXPECT_FALSE(first);
    EXPECT_NE(GameObject::Find("InSecond"), nullptr);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Second");
}

TEST_F(Scenes, UnknownSceneIsAnErrorValueNotAnAbort) {
    LogCapture cap;
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_FALSE(SceneManager::LoadScene(42));
    // One message for each failed call: by name, by name asynchronously, and by an index that is
    // not registered.
    EXPECT_EQ(cap.Count("couldn't be loaded"), 3u);
}

TEST_F(Scenes, AsyncLoadWaitsAtNinetyPercentUntilAllowed) {
    auto op = SceneManager::LoadSceneAsync("Second");
    ASSERT_TRUE(op);
    // Must be switched off before any frame runs, or the load could activate the scene by itself.
    op->allowSceneActivation = false;
    Frames(10);
    // However many frames pass, progress stays at 0.9 and the scene's objects do not exist until
    // activation is allowed. One further frame then finishes the load.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("InSecond"), nullptr);
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(GameObject::Find("InSecond"), nullptr);
}

TEST_F(Scenes, PrefabCopiesAreNamedWiredBeforeAwakeAndKeepTemplateActivity) {
    auto* parent = GameObject::Create("Parent");
    auto* car = Instantiate("Car", parent->transform());
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->name(), "Car (Clone)");
    EXPECT_EQ(car->transform()->parent(), parent->transform());
    EXPECT_TRUE(car->GetComponent<Marker>()->wiredInAwake);
    auto* hidden = Instantiate("Hidden");
    // The prefab function switched its root off, and the copy stays off instead of being activated
    // by Instantiate.
    EXPECT_FALSE(hidden->activeSelf());
    LogCapture cap;
    EXPECT_EQ(Instantiate("NoSuchPrefab"), nullptr);
    EXPECT_TRUE(cap.Contains("NoSuchPrefab"));
}

TEST_F(Scenes, AnInactiveCopyWakesOnlyWhenActivatedWhereItWasPut) {
    auto* point = GameObject::Create("Point");
    point->transform()->SetPosition(Vector3(0, 0, 5));
    // Asking for an inactive copy delays Awake, so the caller can place the object before its
    // components wake.
    auto* car = Instantiate("Car", point->transform(), InstantiateState::Inactive);
    ASSERT_NE(car, nullptr);
    auto* marker = car->GetComponent<Marker>();
    EXPECT_FALSE(car->activeSelf());
    EXPECT_FALSE(marker->RuntimeState().awoken);
    car->transform()->SetLocalPosition(Vector3::zero());
    car->SetActive(true);
    EXPECT_TRUE(marker->RuntimeState().awoken);
    EXPECT_TRUE(marker->wiredInAwake);
    // A local position of zero under Point gives Point's own world position, (0, 0, 5).
    EXPECT_TRUE(car->transform()->position() == Vector3(0, 0, 5));
}

TEST_F(Scenes, TransformHierarchyAndPoses) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    a->transform()->SetPosition(Vector3(10, 0, 0));
    a->transform()->SetEulerAngles(Vector3(0, 90, 0));
    b->transform()->SetPosition(Vector3(10, 0, 5));
    b->transform()->SetParent(a->transform(), true);
    EXPECT_TRUE(b->transform()->position() == Vector3(10, 0, 5));
    // B lies 5 along world z from A. A is turned 90 degrees about y, which carries its local x
    // axis onto world -z, so that offset reads as -5 on local x.
    EXPECT_TRUE(b->transform()->localPosition() == Vector3(-5, 0, 0));
    // With false the local values are kept and the world pose changes: local (-5, 0, 0) becomes
    // the world position once there is no parent.
    b->transform()->SetParent(nullptr, false);
    EXPECT_TRUE(b->transform()->position() == Vector3(-5, 0, 0));
    Vector3 e = a->transform()->eulerAngles();
    EXPECT_NEAR(e.y, 90.0f, 1e-3f);
    a->transform()->Rotate(Vector3(0, -180, 0));
    // 90 - 180 is -90, which is reported as 270.
    EXPECT_NEAR(a->transform()->eulerAngles().y, 270.0f, 1e-3f);  // read back in [0, 360)
    auto* c = GameObject::Create("C", a->transform());
    auto* d = GameObject::Create("D", a->transform());
    // Indices start at 0 and count present children only. B was detached above, so C is 0 and D is
    // 1.
    EXPECT_EQ(d->transform()->GetSiblingIndex(), 1);
    d->transform()->SetAsFirstSibling();
    EXPECT_EQ(a->transform()->GetChild(0), d->transform());
    EXPECT_EQ(a->transform()->GetChild(1), c->transform());
    EXPECT_EQ(a->transform()->GetChild(5), nullptr);
    // C is a child of A, so placing A under C would close a loop. The call leaves A without a
    // parent, as before.
    a->transform()->SetParent(c->transform());  // a cycle is refused
    EXPECT_EQ(a->transform()->parent(), nullptr);
}

TEST_F(Scenes, ABuildIndexBelongsToOneScene) {
    LogCapture cap;
    SceneManager::RegisterScene(0, "Intruder", [](Scene&) {});
    EXPECT_TRUE(cap.Contains("build index 0 belongs to 'First'"));
    EXPECT_EQ(SceneManager::SceneNameAt(0), "First");
    // The refused scene is not registered at all, not even without an index, and the count below
    // stays at the fixture's two.
    EXPECT_EQ(SceneManager::BuildIndexOf("Intruder"), -1);
    SceneManager::RegisterScene(0, "First", [](Scene&) {});  // the same scene again replaces itself
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
}

namespace {
class BuildIndexReader : public Component {
    ROADVEX_TYPE(BuildIndexReader)
public:
    // Static because the scene function creates the component and the test has no pointer to it.
    // The start value differs from any index used here and from the -1 that means not found.
    static inline int seen = -99;
    static inline int noticed = -99;
    // Copies the index known at this moment. It can equal 7 only if sceneBuilding was raised
    // before the scene's objects were created.
    void Awake() override { seen = noticed; }
};
} // namespace

TEST_F(Scenes, BuildIndexIsToldBeforeObjectsAndActiveChangesAfter) {
    SceneManager::RegisterScene(7, "Seventh", [](Scene&) { GameObject::Create("R")->AddComponent<BuildIndexReader>(); });
    std::vector<std::string> order;
    SceneManager::sceneBuilding.AddListener([&](int i) {
        BuildIndexReader::noticed = i;
        order.push_back("build " + std::to_string(i));
    });
    // Either scene pointer may be null and is then written as a dash. The suffix is added only if
    // an object of one of the scenes can be found while the event is being delivered.
    SceneManager::activeSceneChanged.AddListener([&](Scene* was, Scene* now) {
        // The new scene's objects are already there.
        bool built = GameObject::Find("R") || GameObject::Find("InFirst") || GameObject::Find("InSecond");
        order.push_back((was ? was->name() : "-") + " -> " + (now ? now->name() : "-") + (built ? " built" : ""));
    });
    SceneManager::sceneLoaded.AddListener([&](Scene& s, LoadSceneMode) { order.push_back("loaded " + s.name()); });
    ASSERT_TRUE(SceneManager::LoadScene("Seventh"));
    EXPECT_EQ(BuildIndexReader::seen, 7);
    // An additive load builds but does not change the active scene; choosing it does, once.
    ASSERT_TRUE(SceneManager::LoadScene("Second", LoadSceneMode::Additive));
    SceneManager::SetActiveScene(SceneManager::GetSceneByName("Second"));
    // Choosing the scene that is already active raises no event, so the expected list holds a
    // single change from Seventh to Second.
    SceneManager::SetActiveScene(SceneManager::GetSceneByName("Second"));
    // Unloading the active scene hands the part to the one left.
    SceneManager::UnloadScene("Second");
    // The additive load adds only its build and loaded entries. The change to Second comes from
    // the explicit choice, and the change back to Seventh from the unload.
    EXPECT_EQ(order, (std::vector<std::string>{"build 7", "Untitled -> Seventh built", "loaded Seventh", "build 1", "loaded Second",
                                               "Seventh -> Second built", "Second -> Seventh built"}));
}

// World poses are kept between reads: every change above a transform must still reach it.
TEST_F(Scenes, WorldPoseFollowsEveryChangeAboveIt) {
    auto* top = GameObject::Create("Top");
    auto* mid = GameObject::Create("Mid", top->transform());
    auto* leaf = GameObject::Create("Leaf", mid->transform());
    auto* other = GameObject::Create("Other");
    other->transform()->SetPosition(Vector3(0, 7, 0));
    leaf->transform()->SetLocalPosition(Vector3(0, 0, 2));
    // Works out the world matrix from local values alone, with each parent's matrix multiplied on
    // the left up to the root. It reads no kept world pose and so can serve as the reference.
    auto fresh = [](Transform* t) {
        Matrix4x4 m = Matrix4x4::identity();
        for (; t; t = t->parent()) m = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale()) * m;
        return m;
    };
    struct Case { const char* what; std::function<void()> change; };
    // The changes add up: each case starts from the state the one before it left. The fifth turns
    // the parent that the fourth installed, and the check after the loop relies on the last case
    // having put the leaf at (1, 1, 1).
    std::vector<Case> cases{
        {"top moves", [&] { top->transform()->SetPosition(Vector3(3, 0, 0)); }},
        {"top turns", [&] { top->transform()->Rotate(Vector3(0, 90, 0)); }},
        {"mid scales", [&] { mid->transform()->SetLocalScale(Vector3(2, 2, 2)); }},
        {"mid moves to another parent, keeping local values", [&] { mid->transform()->SetParent(other->transform(), false); }},
        {"the new parent turns", [&] { other->transform()->SetEulerAngles(Vector3(0, 0, 45)); }},
        {"leaf is placed in world space", [&] { leaf->transform()->SetPosition(Vector3(1, 1, 1)); }},
    };
    for (auto& c : cases) {
        (void)leaf->transform()->position();  // fill the kept pose before the change
        (void)leaf->transform()->worldToLocalMatrix();
        c.change();
        Transform* t = leaf->transform();
        Vector3 want = fresh(t).MultiplyPoint3x4(Vector3(0, 0, 0));
        EXPECT_LT((t->position() - want).magnitude(), 1e-4f) << c.what;
        EXPECT_LT((t->TransformPoint(Vector3(1, 0, 0)) - fresh(t).MultiplyPoint3x4(Vector3(1, 0, 0))).magnitude(), 1e-4f) << c.what;
        // The leaf's own world position must map back to its local origin. This covers the kept
        // inverse matrix, which could be stale even when the position is right.
        EXPECT_LT(t->InverseTransformPoint(want).magnitude(), 1e-4f) << c.what;
        // MultiplyVector also applies scale, and mid is scaled by 2 along the way, so the
        // reference is normalized before the comparison.
        EXPECT_LT((t->forward() - fresh(t).MultiplyVector(Vector3(0, 0, 1)).normalized()).magnitude(), 1e-4f) << c.what;
    }
    EXPECT_LT((leaf->transform()->position() - Vector3(1, 1, 1)).magnitude(), 1e-4f);
}

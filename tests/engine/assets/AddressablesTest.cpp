/*
 * Exercises loading assets by key: a catalogue entry names a kind and a source, a provider makes
 * the object on a later frame, and handles for the same key share it through a reference count.
 * The fixture registers a provider that counts what it makes, so a shared load can be told from a
 * fresh one, and two small prefabs. The usual pattern is to start an operation, run a frame and
 * then read the handle. Instances hold a count on their template, so the loaded count also shows
 * whether releasing or destroying them worked.
 */
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Engine::Assets;

namespace {
struct Thing { int value = 0; };

// Remembers where its object stood when it woke.
class WakePose : public Component {
    ROADVEX_TYPE(WakePose)
public:
    Vector3 atAwake;
    // Awake runs once, as the object first becomes active, so a pose set after that wouldn't show
    // here.
    void Awake() override { atAwake = transform()->position(); }
};
// How many Things the provider has made. It outlives a test, so SetUp puts it back to 0.
int g_made = 0;

class Loader : public RoadvexTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_made = 0;
        Addressables::RegisterProvider<Thing>([](const CatalogueEntry& e) -> std::shared_ptr<Thing> {
            // Refuses entries of another kind before counting, so g_made holds only real makes.
            if (e.type != "Thing") return nullptr;
            ++g_made;
            // The value is the length of the source text, so "abc" gives 3, which shows that the
            // entry reached the provider.
            return std::make_shared<Thing>(Thing{static_cast<int>(e.source.size())});
        });
        Addressables::AddEntry({"thing", "Thing", "abc"});
        Addressables::AddEntry({"broken", "Thing", ""});
        SceneManager::RegisterPrefab({"TestPanel", [](GameObject& root) { GameObject::Create("Child", root.transform()); }});
        Addressables::AddEntry({"panel", "Prefab", "TestPanel"});
        SceneManager::RegisterPrefab({"TestWaker", [](GameObject& root) { root.AddComponent<WakePose>(); }});
        Addressables::AddEntry({"waker", "Prefab", "TestWaker"});
    }
};
} // namespace

TEST_F(Loader, LoadCompletesNextFrameAndCountsReferences) {
    auto h1 = Addressables::LoadAssetAsync<Thing>("thing");
    auto h2 = Addressables::LoadAssetAsync<Thing>("thing");
    EXPECT_TRUE(h1.IsValid());
    EXPECT_FALSE(h1.IsDone());
    std::vector<int> order;
    // Both callbacks are added while the load is pending. They run in the same frame, in the order
    // of the requests.
    h1.OnCompleted([&] { order.push_back(1); });
    h2.OnCompleted([&] { order.push_back(2); });
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(g_made, 1);
    ASSERT_TRUE(h1.Result());
    // The same pointer: two handles, one provider call, one object.
    EXPECT_EQ(h1.Result(), h2.Result());
    EXPECT_EQ(h1.Result()->value, 3);
    Addressables::Release(h1);
    EXPECT_TRUE(h2.IsValid());
    EXPECT_EQ(Addressables::LoadedCount(), 1);
    // The count goes from 2 to 1 to 0. At 0 both handles turn invalid, because validity belongs to
    // the shared load and not to the single handle.
    Addressables::Release(h2);
    EXPECT_FALSE(h1.IsValid());
    EXPECT_FALSE(h2.IsValid());
    EXPECT_EQ(Addressables::LoadedCount(), 0);
    Addressables::Release(h2);  // a third release does nothing
    auto h3 = Addressables::LoadAssetAsync<Thing>("thing");
    Frames(1);
    EXPECT_EQ(g_made, 2);  // freed, so loaded afresh
}

TEST_F(Loader, AlreadyLoadedCompletesAtOnce) {
    auto h1 = Addressables::LoadAssetAsync<Thing>("thing");
    Frames(1);
    auto h2 = Addressables::LoadAssetAsync<Thing>("thing");
    bool ran = false;
    h2.OnCompleted([&] { ran = true; });
    // No frame has run since the second request, so the callback must have run inside OnCompleted.
    EXPECT_TRUE(ran);
    EXPECT_EQ(h2.ReferenceCount(), 2);
}

TEST_F(Loader, UnknownKeyAndFailedLoadGiveEmptyResultAndLog) {
    LogCapture log;
    EXPECT_TRUE(Addressables::LocationsForKey("nope").empty());
    EXPECT_EQ(Addressables::LocationsForKey("thing").size(), 1u);
    auto h = Addressables::LoadAssetAsync<Thing>("nope");
    // The key exists but is catalogued as a Thing, so asking for another type gives an empty
    // result.
    auto wrongType = Addressables::LoadAssetAsync<int>("thing");
    bool ran = false;
    h.OnCompleted([&] { ran = true; });
    Frames(1);
    EXPECT_TRUE(ran);
    // A failed load still completes: the callback runs and the handle stays valid. Callers have to
    // look at Status or Result to learn that it failed.
    EXPECT_TRUE(h.IsValid());
    EXPECT_EQ(h.Status(), OperationStatus::Failed);
    EXPECT_EQ(h.Result(), nullptr);
    EXPECT_EQ(AsyncOperationHandle<int>(wrongType).Result(), nullptr);
    EXPECT_TRUE(log.Contains("nope"));
}

TEST_F(Loader, ReleasedWhileWaitingNeverCompletes) {
    auto h = Addressables::LoadAssetAsync<Thing>("thing");
    bool ran = false;
    h.OnCompleted([&] { ran = true; });
    // Gives up the only reference before the load has run, so the provider isn't called at all.
    Addressables::Release(h);
    // Two frames, one more than a load needs, so that a late completion would still be caught.
    Frames(2);
    EXPECT_FALSE(ran);
    EXPECT_EQ(g_made, 0);
}

TEST_F(Loader, ReferenceSlotAcquireAndReleaseByAsset) {
    AssetReference ref("thing");
    AssetReference copy = ref;
    // A reference holds only its key until a load is started through it.
    EXPECT_FALSE(ref.IsValid());
    ref.LoadAssetAsync<Thing>();
    EXPECT_TRUE(copy.IsValid());  // copies share the slot
    Frames(1);
    // Takes a second count on the same load: 1 from LoadAssetAsync plus 1 here.
    auto again = Addressables::Acquire(ref.Handle());
    EXPECT_EQ(again.ReferenceCount(), 2);
    auto asset = AsyncOperationHandle<Thing>(again).Result();
    // Releases by the object itself, without a handle. This takes the count from 2 to 1, so ref
    // stays valid until it gives back its own.
    Addressables::Release(std::shared_ptr<void>(asset));
    EXPECT_TRUE(ref.IsValid());
    ref.ReleaseAsset();
    // The local asset pointer still holds the object, yet the slot is empty: the loader's count
    // decides this, not the shared pointer's.
    EXPECT_FALSE(ref.IsValid());
}

TEST_F(Loader, InstancesUnderParentAndTheirRelease) {
    auto* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    auto h = Addressables::InstantiateAsync("panel", parent->transform());
    Frames(1);
    ASSERT_TRUE(h.Result());
    GameObject* go = h.Result().get();
    EXPECT_EQ(go->transform()->parent(), parent->transform());
    // The parent stands at x = 10 and the local position stays 0, so the instance sits on its
    // parent.
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0);
    EXPECT_TRUE(Addressables::IsTrackedInstance(go));
    EXPECT_EQ(Addressables::LoadedCount(), 1);  // the template stays while the instance lives
    // A Ref reads empty once its object is destroyed, which the raw pointer go can't show.
    Ref<GameObject> r(go);
    EXPECT_TRUE(Addressables::ReleaseInstance(go));
    // The object goes at the end of the frame, not inside ReleaseInstance, so a frame is run
    // before looking.
    Frames(1);
    EXPECT_FALSE(r);
    EXPECT_EQ(Addressables::LoadedCount(), 0);
    // The parent wasn't made by the loader, so it is turned down with false.
    EXPECT_FALSE(Addressables::ReleaseInstance(parent));
}

TEST_F(Loader, InactiveTemplateGivesInactiveInstanceThatHasNotWoken) {
    auto t = Addressables::LoadAssetAsync<GameObjectTemplate>("panel");
    Frames(1);
    // The template is switched off while the copy is made, and loaded by its own handle so that
    // the test can reach it.
    t.Result()->SetActive(false);
    auto h = Addressables::InstantiateAsync("panel");
    Frames(1);
    t.Result()->SetActive(true);
    ASSERT_TRUE(h.Result());
    // An instance takes its active state when it is made. Switching the template back on
    // afterwards leaves it off.
    EXPECT_FALSE(h.Result()->activeSelf());
}

TEST_F(Loader, InstanceDestroyedElsewhereGivesBackItsCount) {
    auto h = Addressables::InstantiateAsync("panel");
    Frames(1);
    Object::Destroy(h.Result().get());
    // Destroy takes effect at the end of the first frame. The second leaves the loader time to
    // notice and give back the count.
    Frames(2);
    EXPECT_EQ(Addressables::LoadedCount(), 0);
}

TEST_F(Loader, BuiltInKindsFromTheCatalogue) {
    Addressables::AddEntry({"click", "AudioClip", "Audio/Click"});
    // The part after the bar is the colour, and FF0000 is the pure red checked below.
    Addressables::AddEntry({"paint", "Material", "Standard|#FF0000"});
    auto clip = Addressables::LoadAssetAsync<AudioClip>("click");
    auto mat = Addressables::LoadAssetAsync<Material>("paint");
    auto wrongKind = Addressables::LoadAssetAsync<AudioClip>("paint");
    Frames(1);
    ASSERT_TRUE(clip.Result());
    EXPECT_GT(clip.Result()->length(), 0);
    ASSERT_TRUE(mat.Result());
    EXPECT_EQ(mat.Result()->color(), Color::red());
    EXPECT_EQ(wrongKind.Result(), nullptr);
}

// Content's own assets by key: a scene's material is the instance the scene draws, and goes with it.
TEST_F(Loader, ContentMadeAssetsAndTheScenesOwnMaterials) {
    auto road = Material::Create("Road");
    // Registering doesn't keep the material alive: after road is reset below, the same entry can't
    // be loaded any more.
    Addressables::RegisterSceneMaterial("TestRoad", road);
    Addressables::AddEntry({"road", "Material", "TestRoad"});
    int cubes = 0;
    // A cubemap is registered as a function that makes it, and the counter shows that one load
    // calls it once.
    Addressables::RegisterCubemap("TestSky", [&] { ++cubes; return std::make_shared<Cubemap>(4); });
    Addressables::AddEntry({"sky", "Cubemap", "TestSky"});
    auto mat = Addressables::LoadAssetAsync<Material>("road");
    auto cube = Addressables::LoadAssetAsync<Cubemap>("sky");
    Frames(1);
    // The very object and not a copy, so a change made through the handle shows in the scene.
    EXPECT_EQ(mat.Result(), road);
    ASSERT_TRUE(cube.Result());
    EXPECT_EQ(cubes, 1);
    Addressables::Release(mat);
    Addressables::Release(cube);
    // Once the scene lets its material go, a load of it fails rather than making a stranger.
    road.reset();
    LogCapture log;
    auto gone = Addressables::LoadAssetAsync<Material>("road");
    Frames(1);
    EXPECT_EQ(gone.Result(), nullptr);
    // One failed load writes exactly one line.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(Loader, AnInstanceAtAPoseWakesThereUnderItsParent) {
    auto* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    Quaternion turn = Quaternion::Euler(0, 180, 0);
    // The pose is in world space. With the parent at x = 10, a world x of 3 becomes a local x of 3
    // - 10 = -7. WakePose proves that the pose is already set when Awake runs.
    auto h = Addressables::InstantiateAsync("waker", Vector3(3, 1, 40), turn, parent->transform());
    Frames(1);
    ASSERT_TRUE(h.Result());
    GameObject* go = h.Result().get();
    EXPECT_EQ(go->transform()->parent(), parent->transform());
    auto* wake = go->GetComponent<WakePose>();
    EXPECT_NEAR(wake->atAwake.x, 3, 1e-4f);
    EXPECT_NEAR(wake->atAwake.z, 40, 1e-4f);
    EXPECT_NEAR(go->transform()->localPosition().x, -7, 1e-4f);
    EXPECT_NEAR(go->transform()->eulerAngles().y, 180, 1e-3f);
}

/*
 * Runs small scene components through engine time and checks the objects they turn, blink, fade,
 * switch or spawn. Seconds and Frames advance the engine between checks. Components that read
 * their fields on waking are set up inside an ActivationBatch scope or on an inactive object, and
 * are checked after that ends.
 */
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/core/MnTime.h"
#include "game/core/PrefabParent.h"
#include "game/core/ResourcesLoader.h"
#include "game/core/Rotate.h"
#include "game/core/ToggleCoroutine.h"
#include "game/core/ToggleObjects.h"
#include "game/core/VolumeLerp.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Game;

using SceneAids = RoadvexTest::EngineTest;

TEST_F(SceneAids, MotionAndBlinkersFollowTheirClocks) {
    GameObject::Create("Clock")->AddComponent<MnTime>();
    auto* spinner = GameObject::Create("Fan")->AddComponent<Rotate>();
    spinner->speed = {0, 90, 0};
    Seconds(1.0f);
    float turned = spinner->transform()->eulerAngles().y;
    // 90 degrees per second for one second; the tolerance of 2 allows for whole frames.
    EXPECT_NEAR(turned, 90, 2);
    MnTime::SetPause(true, false);
    Seconds(1.0f);
    EXPECT_NEAR(spinner->transform()->eulerAngles().y, turned, 0.01f) << "still while the game is paused";
    MnTime::SetPause(false, false);

    auto* lamp = GameObject::Create("Lamp");
    ToggleCoroutine* blink = nullptr;
    {
        ActivationBatch batch;
        blink = GameObject::Create("Blinker")->AddComponent<ToggleCoroutine>();
        blink->startState = true;
        blink->toggleTime = 0.5f;
        blink->target = Ref<GameObject>(lamp);
    }
    EXPECT_TRUE(lamp->activeSelf());
    // With a toggle time of 0.5 s, the checks fall at 0.55 s and 1.05 s, just after the first and
    // second flip.
    Seconds(0.55f);
    EXPECT_FALSE(lamp->activeSelf());
    Seconds(0.5f);
    EXPECT_TRUE(lamp->activeSelf());
    blink->SetEnabled(false);
    Seconds(1.0f);
    EXPECT_TRUE(lamp->activeSelf()) << "no flips once disabled";
}

TEST_F(SceneAids, VolumeFadesInEachTimeTheObjectShows) {
    GameObject::Create("Clock")->AddComponent<MnTime>();
    auto* go = GameObject::Create("Rain");
    // Hidden until the volume is set, because showing the object takes the current volume, 0.8, as
    // the fade's target and then mutes the source.
    go->SetActive(false);
    auto* src = go->AddComponent<AudioSource>();
    src->SetVolume(0.8f);
    auto* fade = go->AddComponent<VolumeLerp>();
    fade->speed = 2;
    go->SetActive(true);
    EXPECT_FLOAT_EQ(src->volume(), 0.0f);
    EXPECT_FLOAT_EQ(fade->target, 0.8f);
    Seconds(0.5f);
    EXPECT_GT(src->volume(), 0.2f);
    EXPECT_LT(src->volume(), 0.8f);
    Seconds(5.0f);
    EXPECT_NEAR(src->volume(), 0.8f, 0.01f);
    // Showing it again must restart the fade from silence, not carry on at the volume reached.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(src->volume(), 0.0f);
}

TEST_F(SceneAids, TogglesPrefabParentAndResourcesLoader) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    auto* t = GameObject::Create("Switch")->AddComponent<ToggleObjects>();
    t->true_ = {Ref<GameObject>(a)};
    t->false_ = {Ref<GameObject>(b)};
    // A new switch counts as on, so the first Toggle turns status to false, hides the true_ list
    // and shows the false_ list.
    t->Toggle();
    EXPECT_FALSE(t->status);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    t->SetStatus(true);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());

    PrefabParent* p = nullptr;
    {
        ActivationBatch batch;
        auto* holder = GameObject::Create("Holder");
        holder->transform()->SetPosition({5, 0, 0});
        p = holder->AddComponent<PrefabParent>();
        // The builder puts its root at (1, 2, 3), yet the copy must end at local (0, 0, 0):
        // PrefabParent resets the position. The holder stands at x = 5, so a world position of
        // zero would not pass.
        p->prefab = {"Coin", [](GameObject& root) { root.transform()->SetLocalPosition({1, 2, 3}); }};
    }
    Frames(1);  // made at its first frame
    ASSERT_TRUE(p->temp);
    EXPECT_EQ(p->temp->transform()->parent(), p->transform());
    EXPECT_EQ(p->temp->transform()->localPosition(), Vector3(0, 0, 0));
    // Work adds a copy without removing the earlier one, and Clear takes away one, so the count
    // goes from 1 to 2 and back to 1.
    p->Work();
    EXPECT_EQ(p->transform()->childCount(), 2);
    p->Clear();
    EXPECT_EQ(p->transform()->childCount(), 1);

    // Opened before the loader wakes, so its lines are caught. A path with nothing in it is logged
    // with a count of 0.
    LogCapture log;
    {
        ActivationBatch batch;
        GameObject::Create("Loader")->AddComponent<ResourcesLoader>()->paths = {"Settings", "Missing"};
    }
    EXPECT_TRUE(log.Contains("Resources Settings: 2"));
    EXPECT_TRUE(log.Contains("Resources Missing: 0"));
}

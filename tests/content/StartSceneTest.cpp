#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "support/EngineFixture.h"

using namespace Engine;

class StartScene : public RoadvexTest::EngineTest {};

TEST_F(StartScene, BootsWithCameraAndTitleAndTheBackKeyQuits) {
    Content::RegisterAll();
    ASSERT_TRUE(SceneManager::LoadScene(Content::kStart));
    EXPECT_NE(GameObject::Find("Main Camera"), nullptr);
    EXPECT_NE(GameObject::Find("Start Canvas/Title"), nullptr);
    Vector3 before = GameObject::Find("Main Camera")->transform()->position();
    Frames(30);
    EXPECT_FALSE(GameObject::Find("Main Camera")->transform()->position() == before);  // the camera drifts
    ScriptedInput::TapKey(KeyCode::Escape);
    EXPECT_LT(Runtime::Run(10), 10);  // the loop stops on quit
    ScriptedInput::Clear();
}

TEST_F(StartScene, EveryContentSceneIsReachableByName) {
    LogCapture cap;
    Content::RegisterAll();
    EXPECT_FALSE(cap.Contains("not registered"));
    for (const char* name : {"Start", "Loading", "Showroom", "TaskRunner", "UIDemo", "UIDemoRace", "UIDemoTour"})
        EXPECT_GE(SceneManager::BuildIndexOf(name), 0) << name;
}

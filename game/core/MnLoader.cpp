#include "game/core/MnLoader.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/rooms/RoomsClient.h"
#include "game/core/MnDebug.h"
#include "game/core/MnTime.h"

namespace Game {

int MnLoader::loadedLevel = 0;

namespace {
void Follow() {
    Engine::SceneManager::sceneBuilding.AddListener([](int index) { MnLoader::loadedLevel = index; });
}
// A runtime reset drops the engine's listeners; follow the next loads again from a clean value.
const bool kFollowing = [] {
    Follow();
    Engine::Runtime::AddResetHandler([] {
        MnLoader::loadedLevel = 0;
        Follow();
    });
    return true;
}();

// The engine's load stops at 0.9 until activation is allowed; the loader adds 0.1.
constexpr float kLoadOffset = 0.1f;
} // namespace

void MnLoader::Awake() {
    (void)kFollowing;
    // The loader switches itself off with its screen and must still be found then.
    searchDisableObjects = true;
    // The bar reads right from the first frame drawn.
    lastStepFrame_ = Engine::Time::frameCount();
    RefreshBar();
    Engine::SceneManager::sceneLoaded.AddListener(this, [this](Engine::Scene& scene, Engine::LoadSceneMode) { OnArrival(scene); });
}

bool MnLoader::LoadLevel(int buildIndex, bool showDefault) { return Load(buildIndex, showDefault); }

bool MnLoader::LoadLevel(const std::string& sceneName, bool showDefault) {
    int index = Engine::SceneManager::BuildIndexOf(sceneName);
    if (index < 0) {
        Engine::Debug::LogError("MnLoader: no scene named '" + sceneName + "' in the build list; nothing loaded");
        return false;
    }
    return Load(index, showDefault);
}

bool MnLoader::Load(int buildIndex, bool showDefault) {
    if (Engine::SceneManager::SceneNameAt(buildIndex).empty()) {
        Engine::Debug::LogError("MnLoader: no scene " + std::to_string(buildIndex) + " in the build list; nothing loaded");
        return false;
    }
    OnLevelLoadStart.Invoke();
    // Room messages wait in the queue until the new scene has its listeners.
    Engine::Rooms::RoomsClient::Main().SetMessageQueueRunning(false);
    SetLoadingScreen(showDefault, 0);
    if (loadAsync) StartCoroutine(LoadTask(buildIndex));
    else Engine::SceneManager::LoadScene(buildIndex);
    return true;
}

Engine::Routine MnLoader::LoadTask(int buildIndex) {
    auto op = Engine::SceneManager::LoadSceneAsync(buildIndex);
    if (!op) co_return;
    op->allowSceneActivation = false;
    progress = 0;
    while (progress < 1.0f - 1e-5f) {
        co_await Engine::WaitForEndOfFrame();
        progress = op->progress() + kLoadOffset;
        RefreshBar();
    }
    op->allowSceneActivation = true;
    co_await Engine::WaitForOperation{op};
}

void MnLoader::UpdateProgress(float value) {
    progress = value + kLoadOffset;
    RefreshBar();
}

void MnLoader::RefreshBar() {
    // One step per frame, however often the bar is redrawn in it: at most 100% a second.
    int frame = Engine::Time::frameCount();
    if (frame != lastStepFrame_) {
        lastStepFrame_ = frame;
        float step = Engine::Time::unscaledDeltaTime();
        float gap = progress - fakeProgress;
        if (std::abs(gap) <= step) fakeProgress = progress;
        else fakeProgress += gap > 0 ? step : -step;
    }
    fakeProgress = std::clamp(fakeProgress, 0.0f, 1.0f);
    if (fillLabel) {
        char text[32];
        std::snprintf(text, sizeof text, "%%%.1f", fakeProgress * 100.0f);
        fillLabel->SetText(text);
    }
    if (fillSprite) fillSprite->fillAmount = fakeProgress;
}

void MnLoader::SetLoadingScreen(bool isActive, float delay) {
    if (screenTask_) screenTask_.Stop();
    screenTask_ = StartCoroutine(ScreenTask(isActive, delay));
}

Engine::Routine MnLoader::ScreenTask(bool isActive, float delay) {
    co_await Engine::WaitForSeconds(delay);
    SetEnabled(isActive);
    if (loadingScreen) loadingScreen->SetActive(isActive);
    progress = kLoadOffset;
    fakeProgress = 0;
    lastStepFrame_ = Engine::Time::frameCount();  // the screen comes up empty
    RefreshBar();
    if (isActive) OnLevelLoadStartLate.Invoke();
    else OnLevelLoadFinishLate.Invoke();
}

void MnLoader::OnArrival(Engine::Scene& scene) {
    if (!gameObject() || transform()->root()->gameObject()->scene() != &scene) return;
    MnDebug::Log("OnLevelWasLoaded: " + std::to_string(scene.buildIndex()));
    loadedLevel = scene.buildIndex();
    Engine::Rooms::RoomsClient::Main().SetMessageQueueRunning(true);
    SetLoadingScreen(false, kHideDelay);
    MnTime::SetPause(false, false);
    OnLevelLoadFinish.Invoke();
}

void MnLoader::Quit() {
    MnDebug::Log("Quit");
    Engine::Application::Quit();
}

} // namespace Game

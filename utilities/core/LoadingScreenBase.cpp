#include "utilities/core/LoadingScreenBase.h"

#include <cmath>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextGraphic.h"
#include "utilities/core/Fader.h"
#include "utilities/core/Log.h"
#include "utilities/core/SceneLoader.h"

namespace Utilities {

using namespace Engine;

void LoadingScreenBase::Show(float progress) {
    if (progressBar) progressBar->SetValue(progress);
    float shown = progressBar ? progressBar->value() : progress;
    // Halves round to even, as the percent label always has.
    if (percentLoaded) percentLoaded->SetText(std::to_string(static_cast<int>(std::nearbyint(shown * 100))) + "%");
}

void LoadingScreenBase::Start() {
    loadCompleted = false;
    if (SceneLoader::LoadingFade())
        Invoke("FadeIn", [] { Fader::ins()->StartFadeFromTo({0, 0, 0, 1}, {0, 0, 0, 0}, 0.4f); }, 0.1f);
    if (progressBar) progressBar->SetValue(0);
    if (SceneLoader::targetScene.empty()) {
        Log::Error("No scene to Load!!!");
        return;
    }
    StartCoroutine(StartLoad());
}

Routine LoadingScreenBase::StartLoad() {
    co_await WaitForSeconds(fakeDelayBeforeStart);
    auto op = SceneManager::LoadSceneAsync(SceneLoader::targetScene);
    if (!op) co_return;
    op->allowSceneActivation = false;
    bool reached = false;
    while (!op->isDone()) {
        Show(Mathf::Clamp01(op->progress() / 0.9f));
        if (!reached && op->progress() >= 0.9f) {
            reached = true;
            loadCompleted = true;
            Show(1);
            co_await NextFrame();
            co_await WaitForSeconds(fakeDelayAfterLoad);
            if (SceneLoader::LoadingFade()) {
                Fader::ins()->StartFadeTo({0, 0, 0, 1}, 0.4f, [op] {
                    op->allowSceneActivation = true;
                    Fader::ins()->StartFadeFromTo({0, 0, 0, 1}, {0, 0, 0, 0}, 0.4f);
                });
            } else {
                op->allowSceneActivation = true;
            }
        }
        co_await NextFrame();
    }
}

} // namespace Utilities

/*
 * Registers a scene that runs the core managers without a menu or a race. The scene builder puts
 * up a canvas, the debug panel, the managers and the popup, then adds the CoreDemo component,
 * whose Start pays out cash and schedules the question. The popup has to be in the scene by the
 * time the question runs, because it is looked up then and a missing one ends the step.
 */
#include "content/scenes/CoreDemoScene.h"

#include "content/Content.h"
#include "content/scenes/CoreSceneParts.h"
#include "content/ui/UIKit.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Scene.h"
#include "game/core/MnDebug.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnPopup.h"

using namespace Engine;

namespace Content {

namespace {
class CoreDemo : public Component {
    ROADVEX_TYPE(CoreDemo)
public:
    void Start() override {
        if (auto* wallet = Game::MnPlayer::ins()) wallet->AddCash(100, true, 1, true);
        Invoke("Ask", [] {
            auto* popup = Game::MnPopup::Find();
            if (!popup) return;
            // Show takes only the two callbacks. The other three texts are set here, while the
            // decline caption already has its key from BuildPopup.
            popup->Show({[] { Game::MnDebug::Log("CoreDemo: accepted"); }}, {[] { Game::MnDebug::Log("CoreDemo: declined"); }});
            popup->headerLabel->SetText(Localization::Get("Quality"));
            popup->infoLabel->SetText(Localization::Get("YouMayLosePerformace"));
            popup->acceptLabel->SetText(Localization::Get("Accept"));
        }, 2.0f);
    }
};
} // namespace

void RegisterCoreDemoScene() {
    SceneManager::RegisterScene(kCoreDemo, "CoreDemo", [](Scene&) {
        using namespace UIKit;
        auto* canvas = Canvas("Demo Canvas");
        Panel(Node("Background", canvas, {0, 0}, {1280, 720}), Colors::background, "");
        Label("Title", canvas, "Core managers", 40, {0, 300}, {900, 60}, UI::TextAnchor::MiddleCenter, Colors::muted);
        BuildDebugPanel(true);
        BuildSceneManagers();
        BuildPopup();
        GameObject::Create("CoreDemo")->AddComponent<CoreDemo>();
    });
}

} // namespace Content

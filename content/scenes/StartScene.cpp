#include "content/scenes/StartScene.h"

#include "content/Content.h"
#include "content/scenes/ShowroomScene.h"
#include "content/ui/UIKit.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RichText.h"

using namespace Engine;

namespace Content {

namespace {
// Swings the camera slowly around the parked cars; the back key leaves the game.
class StartCameraDrift : public Component {
    ROADVEX_TYPE(StartCameraDrift)
public:
    Vector3 pivot{0.4f, 0.9f, 6.0f};
    float radius = 13.0f;
    float degreesPerSecond = 6.0f;
    float angle = 210.0f;
    void Update() override {
        angle += degreesPerSecond * Time::deltaTime();
        float rad = angle * Mathf::Deg2Rad;
        transform()->SetPosition(pivot + Vector3(std::sin(rad) * radius, 2.4f, std::cos(rad) * radius));
        transform()->LookAt(pivot);
        if (Input::backKeyDown()) Application::Quit();
    }
};
} // namespace

void RegisterStartScene() {
    SceneManager::RegisterScene(kStart, "Start", [](Scene&) {
        ShowroomOptions o;
        o.hour = 10.5f;
        o.rain = false;
        BuildShowroom(o);
        if (auto* cam = GameObject::Find("Main Camera")) cam->AddComponent<StartCameraDrift>();

        using namespace UIKit;
        auto* canvas = Canvas("Start Canvas");
        // A soft band keeps the title readable over bright sky and buildings.
        Panel(Node("Title Band", canvas, Vector2(0, 222), Vector2(1280, 170)), Color(0.05f, 0.06f, 0.08f, 0.45f), "");
        Label("Title", canvas, "ROADVEX", 72, Vector2(0, 250), Vector2(900, 100), UI::TextAnchor::MiddleCenter, Colors::text);
        Label("Tagline", canvas, "Endless road. Heavy traffic.", 26, Vector2(0, 185), Vector2(900, 40), UI::TextAnchor::MiddleCenter,
              Colors::accent);
        Label("Hint", canvas, "Esc to quit", 20, Vector2(0, -320), Vector2(600, 30), UI::TextAnchor::MiddleCenter, Colors::muted);
    });
}

} // namespace Content

#include "content/scenes/StartScene.h"

#include "content/Content.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace Content {

namespace {
// Turns the placeholder showcase car on its turntable.
class Turntable : public Component {
    ROADVEX_TYPE(Turntable)
public:
    float degreesPerSecond = 30.0f;
    void Update() override { transform()->Rotate(Vector3(0, degreesPerSecond * Time::deltaTime(), 0)); }
};
} // namespace

void RegisterStartScene() {
    SceneManager::RegisterScene(kStart, "Start", [](Scene&) {
        auto* stage = GameObject::Create("Stage");
        auto* car = GameObject::Create("ShowcaseCar", stage->transform());
        car->AddComponent<Turntable>();
    });
}

} // namespace Content

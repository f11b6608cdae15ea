#include "content/scenes/CarTestScene.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "content/Content.h"
#include "content/RaceLayers.h"
#include "content/cars/CarCatalogue.h"
#include "content/cars/CarFrame.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/sky/Sky.h"
#include "game/core/MnTime.h"
#include "game/core/MnWorld.h"
#include "game/core/ScriptOrder.h"
#include "game/core/MnAssets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/race/InputCor.h"
#include "game/race/MnInput.h"
#include "game/race/UIAxisBinding.h"
#include "game/race/UIWheel.h"
#include "game/race/MnMainCam.h"
#include "game/race/RaceHooks.h"
#include "game/race/RacingBody.h"

using namespace Engine;

namespace Content {

namespace {

// Six lanes, so the scripted swerve stays on the asphalt.
constexpr int kLanes = 6;
constexpr float kLaneWidth = 0.7f;

// Asphalt with edge lines and dashed lane lines, one tile every 8 units of road.
std::shared_ptr<Texture2D> LaneTexture() {
    const int w = 64, h = 128;
    auto t = Texture2D::Create(w, h);
    uint32_t seed = 777;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            float g = 0.17f + 0.04f * ((seed >> 8) / float(1 << 24));
            Color c(g, g, g * 1.02f, 1);
            float u = (x + 0.5f) / w;
            bool edge = u < 0.03f || u > 0.97f;
            bool dash = false;
            for (int l = 1; l < kLanes; ++l) dash |= std::abs(u - float(l) / kLanes) < 0.012f && y < h / 2;
            if (edge || dash) c = Color(0.85f, 0.85f, 0.8f, 1);
            t->SetPixel(x, y, c);
        }
    t->Apply();
    return t;
}

GameObject* Ground(const char* name, Transform* parent, float width, float x, MaterialPtr mat) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(Vector3(x, 0, 180));
    MeshRenderer::Attach(go, MeshBuilder::Plane(width, 400, 8), std::move(mat));
    return go;
}

GameObject* Node(const char* name, Transform* parent, Vector3 pos, Vector3 euler = Vector3::zero()) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(pos);
    go->transform()->SetLocalEulerAngles(euler);
    return go;
}

// The test car of both scenes: body 3 on wheels 2 in colour 5, no upgrades. The asset manager
// gets a table holding only this save, so it is the current car whatever the player drives;
// the player's own saves are not written. Set once the manager is awake (it loads the saves
// when it wakes, after the scene is built).
void UseTestCarSave() {
    auto save = std::make_shared<Game::AssetCarSave>(uint8_t(3));
    save->curWheel = 2;
    save->curColor = 5;
    auto table = std::make_shared<Game::DB0>();
    table->assets = {save};
    Game::MnAssets::ins()->carSaves = table;
}

struct Track {
    Game::MnMainCam* rig = nullptr;
    Game::RacingBody* car = nullptr;
};

// Both scenes: clock, input, the world root with a 400-unit straight road (no collider), sky,
// the camera rig and the car frame on the left lane.
Track BuildTrack() {
    RenderSettings::Reset();
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Exponential;
    RenderSettings::fogDensity = 0.02f;
    RenderSettings::ambientMode = AmbientMode::Skybox;
    SetUpRaceLayers();
    Cars::InstallCatalogue();

    auto* sky = GameObject::Create("Sky Dome")->AddComponent<Sky>();
    sky->Cycle.hour = 15.5f;
    sky->Clouds.coverage = 0.3f;
    sky->Refresh();

    auto* managers = GameObject::Create("Managers");
    managers->AddComponent<Game::MnTime>();
    managers->AddComponent<Game::MnInput>();

    auto* world = GameObject::Create("World");
    world->AddComponent<Game::MnWorld>();
    auto road = Material::Create("Road");
    road->SetMainTexture(LaneTexture());
    road->SetVector("_MainTex_ST", Vector4(1, 50, 0, 0));
    road->SetFloat("_Glossiness", 0.15f);
    Ground("Road", world->transform(), kLanes * kLaneWidth, 0, road)->SetLayer(kLayerRoad);
    auto grass = Material::Create("Standard");
    grass->SetMainColor(Color(0.2f, 0.32f, 0.13f, 1));
    for (float side : {-1.0f, 1.0f}) Ground("Verge", world->transform(), 60, side * (30 + kLanes * kLaneWidth / 2), grass);
    // Posts along the road edge give the eye something that passes.
    auto post = Material::Create("Standard");
    post->SetMainColor(Color(0.85f, 0.85f, 0.82f, 1));
    auto postMesh = MeshBuilder::Box(Vector3(0.05f, 0.35f, 0.05f));
    for (int i = 0; i < 100; ++i)
        for (float side : {-1.0f, 1.0f}) {
            auto* p = Node("Post", world->transform(), Vector3(side * (kLanes * kLaneWidth / 2 + 0.25f), 0.175f, -20 + i * 4.0f));
            MeshRenderer::Attach(p, postMesh, post);
        }

    Track track;
    auto* carGo = Instantiate(Cars::kCarPrefab, world->transform());
    carGo->transform()->SetLocalPosition(Vector3(-2.5f * kLaneWidth, 0, 0));
    track.car = carGo->GetComponent<Game::RacingBody>();

    auto* rigGo = GameObject::Create("Camera Rig");
    track.rig = rigGo->AddComponent<Game::MnMainCam>();
    auto* outer = Node("OuterPoint", rigGo->transform(), Vector3(0, 0.55f, -1.5f), Vector3(11, 0, 0));
    auto* camGo = Node("Main Camera", nullptr, Vector3(-1.75f, 0.6f, -2), Vector3(10, 0, 0));
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->nearClipPlane = 0.01f;
    cam->farClipPlane = 600;
    cam->fieldOfView = 60;
    track.rig->mainCamObject = camGo->transform();
    track.rig->points[0] = outer->transform();
    return track;
}

void FillHooks(Game::RacingBody* car, std::function<bool()> isAction) {
    auto& hooks = Game::RaceHooks::ins();
    hooks.roundPresent = [] { return true; };
    hooks.isAction = std::move(isAction);
    Ref<GameObject> carGo(car->gameObject());
    hooks.myAvatar = [carGo] { return carGo.Get(); };
    hooks.playerCount = [] { return 1; };
    hooks.clientCrash = [] { Debug::Log("CarTest: the round's crash rule would run"); };
}

// The scripted round of CarTest: from the first physics step gas until 12 s, steering over
// 5-6 s, nitro over 8-10 s, brake over 12-14 s; the next view every 4 s. It runs after the
// driving model in each step and prints what the step did.
class CarTestScript : public Component {
    ROADVEX_TYPE(CarTestScript)
public:
    Ref<Game::RacingBody> car;
    Ref<Game::MnMainCam> rig;

    void Awake() override {
        FillHooks(car.Get(), [this] { return running_; });
        UseTestCarSave();
    }
    void Start() override {
        running_ = true;
        lastGear_ = car->curGear;
        Feed();
        Game::RaceHooks::ins().onRoundStarter.Invoke();
    }
    void LateUpdate() override {
        // The rig has applied the saved view by now; the script starts from the outside one.
        if (viewSet_ || !rig || !rig->pointsSet) return;
        rig->ChangeCam(0);
        viewSet_ = true;
    }
    void FixedUpdate() override {
        if (!running_ || !car) return;
        ++steps_;
        const Game::RacingBody& c = *car;
        double t = steps_ * 0.02;
        if (c.curGear != lastGear_)
            Line("CarTest shift %d->%d t=%.2f vz=%.2f", lastGear_, c.curGear, t, c.velocity.z);
        lastGear_ = c.curGear;
        if (steps_ % 25 == 0)
            Line("CarTest t=%.2f vz=%.2f vx=%.2f gear=%d pause=%.2f pitchFinal=%.3f speed=%.0f", t, c.velocity.z, c.velocity.x,
                 c.curGear, c.gearTime, c.pitchFinal, c.velocity.z * 20);
        if (steps_ % 200 == 0 && rig) rig->NextCam();
        Feed();
    }

private:
    // Inputs for the next step, by the steps done so far (0.02 s each).
    void Feed() {
        int s = steps_;
        car->gas = s < 600 ? 1.0f : 0.0f;
        car->dir = s >= 250 && s < 300 ? 1.0f : 0.0f;
        car->nos = s >= 400 && s < 500 ? 1.0f : 0.0f;
        car->brake = s >= 600 && s < 700 ? 1.0f : 0.0f;
    }
    template <class... A>
    static void Line(const char* format, A... args) {
        char buf[200];
        std::snprintf(buf, sizeof buf, format, args...);
        Debug::Log(buf);
    }
    bool running_ = false;
    bool viewSet_ = false;
    int steps_ = 0;
    int lastGear_ = 0;
};
const Game::ScriptOrder scriptAfterCar("CarTestScript", 100);

// CarDrive's feed, as the arena's will be: steering eased at 10 per second, the pedals and
// nitro as they stand (no tank to spend).
class CarDriveFeed : public Component {
    ROADVEX_TYPE(CarDriveFeed)
public:
    Ref<Game::RacingBody> car;
    void Awake() override {
        FillHooks(car.Get(), [] { return true; });
        UseTestCarSave();
    }
    void Start() override { Game::RaceHooks::ins().onRoundStarter.Invoke(); }
    void FixedUpdate() override {
        auto* input = Game::MnInput::ins();
        if (!input || !car) return;
        float t = Mathf::Clamp01(Game::MnTime::fixedDeltaTime * 10);
        car->dir += (input->horizontal - car->dir) * t;
        car->gas = input->vertical;
        car->brake = input->jump;
        car->nos = input->fires[3];
    }
};
Engine::UI::Button* PadButton(const char* name, GameObject* parent, const char* caption, Vector2 pos, Vector2 size, Color color) {
    auto* go = UIKit::Node(name, parent, pos, size);
    UIKit::Panel(go, color, "Rounded");
    UIKit::Label("Caption", go, caption, 24, {0, 0}, size, UI::TextAnchor::MiddleCenter, UIKit::Colors::text);
    return go->AddComponent<Engine::UI::Button>();
}

// A binding that lets a key press the widget it sits on.
Game::UIAxisBinding* KeyFor(GameObject* widget, const char* axis, Game::UIAxisBinding::Action action,
                            Game::UIAxisBinding::PressIf pressIf = Game::UIAxisBinding::PressIf::All) {
    auto* b = widget->AddComponent<Game::UIAxisBinding>();
    b->axisName = axis;
    b->action = action;
    b->pressIf = pressIf;
    return b;
}

// CarDrive's on-screen wheel, pedals and nitro, each also pressed by its key.
void BuildDriveControls() {
    using Action = Game::UIAxisBinding::Action;
    auto* canvas = UIKit::Canvas("Drive Controls");
    auto* input = Game::MnInput::ins();
    input->inputType = Game::InputType::other;
    auto* pedals = canvas->AddComponent<Game::InputCor>();
    Ref<Game::InputCor> pedalsRef(pedals);
    Ref<Game::MnInput> inputRef(input);

    auto* wheelGo = UIKit::Node("Wheel", canvas, Vector2(-470, -190), Vector2(230, 230));
    UIKit::Panel(wheelGo, Color(0.1f, 0.11f, 0.13f, 0.55f), "Circle");
    auto* rim = UIKit::Node("Rim", wheelGo, Vector2(0, 0), Vector2(210, 210));
    UIKit::Panel(rim, Color(0.85f, 0.86f, 0.88f, 0.8f), "Ring");
    auto* spoke = UIKit::Node("Spoke", rim, Vector2(0, 0), Vector2(200, 18));
    UIKit::Panel(spoke, UIKit::Colors::accent, "Rounded")->raycastTarget = false;
    auto* wheel = wheelGo->AddComponent<Game::UIWheel>();
    wheel->pivot = rim->transform();
    wheel->min = -135;
    wheel->max = 135;
    wheel->isLerp = true;
    Ref<Game::UIWheel> wheelRef(wheel);
    wheel->trigger.AddListener(wheel, [inputRef, wheelRef] {
        if (inputRef && wheelRef) inputRef->SetHorizontal(wheelRef->value);
    });
    auto* steerKeys = KeyFor(wheelGo, "Horizontal", Action::All);
    Ref<Game::UIAxisBinding> steerRef(steerKeys);
    steerKeys->onAxisUpdate.AddListener(steerKeys, [wheelRef, steerRef] {
        if (wheelRef && steerRef) wheelRef->SetValue(steerRef->axisValue);
    });

    auto* gas = PadButton("Gas", canvas, "GAS", Vector2(540, -200), Vector2(130, 210), Color(0.16f, 0.45f, 0.22f, 0.85f));
    gas->onPress.AddListener(gas, [pedalsRef](bool down) {
        if (pedalsRef) pedalsRef->SetGas(down ? 1.0f : 0.0f);
    });
    KeyFor(gas->gameObject(), "Vertical", Action::PressAndClick, Game::UIAxisBinding::PressIf::Greater);
    auto* brake = PadButton("Brake", canvas, "BRAKE", Vector2(390, -235), Vector2(130, 140), Color(0.55f, 0.14f, 0.12f, 0.85f));
    // The pedal holds the speed through the vertical axis and brakes through "Jump".
    brake->onPress.AddListener(brake, [pedalsRef, inputRef](bool down) {
        if (pedalsRef) pedalsRef->SetBrake(down ? 1.0f : 0.0f);
        if (inputRef) inputRef->SetJump(down ? 1.0f : 0.0f);
    });
    KeyFor(brake->gameObject(), "Jump", Action::PressAndClick);
    auto* nitro = PadButton("Nitro", canvas, "NOS", Vector2(540, -20), Vector2(130, 90), Color(0.15f, 0.3f, 0.7f, 0.85f));
    nitro->onPress.AddListener(nitro, [inputRef](bool down) {
        if (inputRef) inputRef->SetFire(3, down ? 1.0f : 0.0f);
    });
    KeyFor(nitro->gameObject(), "Fire3", Action::PressAndClick);
    UIKit::Label("Hint", canvas, "W / S / A D / Shift, or the wheel and pedals", 20, Vector2(0, -330), Vector2(700, 30),
                 UI::TextAnchor::MiddleCenter, UIKit::Colors::muted);
}

// The input state polls first, then the feed, then the driving model.
const Game::ScriptOrder inputFirst("MnInput", -200);
const Game::ScriptOrder feedBeforeCar("CarDriveFeed", -100);

} // namespace

void RegisterCarTestScenes() {
    SceneManager::RegisterScene(kCarTest, "CarTest", [](Scene&) {
        Track track = BuildTrack();
        auto* script = GameObject::Create("Scripted Round")->AddComponent<CarTestScript>();
        script->car = track.car;
        script->rig = track.rig;
    });
    SceneManager::RegisterScene(kCarDrive, "CarDrive", [](Scene&) {
        Track track = BuildTrack();
        auto* feed = GameObject::Create("Driver")->AddComponent<CarDriveFeed>();
        feed->car = track.car;
        BuildDriveControls();
    });
}

CarTestTrack BuildCarTestTrack() {
    Track track = BuildTrack();
    return {track.rig, track.car};
}

void FillCarTestHooks(Game::RacingBody* car, std::function<bool()> isAction) { FillHooks(car, std::move(isAction)); }

void UseCarTestSave() { UseTestCarSave(); }

} // namespace Content

/*
 * Builds a test scene on CarTest's road, car and camera rig, adding a weather manager, a cloud sky
 * box and an orbit point parented to the car. The scene builder only creates and links objects;
 * from then on CabinTestScript runs the show from its per-frame callbacks. It measures time from
 * its own Start, and a latch flag for each weather change and camera move makes it happen once.
 * The builder's links must be in place before the script wakes, because its Awake already uses the
 * car.
 */
#include "content/scenes/CabinTestScene.h"

#include <cmath>
#include <cstdio>

#include "content/Content.h"
#include "content/scenes/CarTestScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/core/EventMouse.h"
#include "game/core/MnTime.h"
#include "game/core/ScriptOrder.h"
#include "game/environment/TOD_EventManager.h"
#include "game/environment/TOD_WeatherManager.h"
#include "game/race/BoxSky.h"
#include "game/race/HelperCockpit.h"
#include "game/race/MnMainCam.h"
#include "game/race/RaceHooks.h"
#include "game/race/RacingBody.h"
#include "game/race/RotateCam.h"
#include "game/race/VehicleWindows.h"

using namespace Engine;

namespace Content {

namespace {

// Only the sky-box camera sees this layer.
constexpr int kLayerSky = 12;

const char* WeatherName(Game::WeatherType w) {
    switch (w) {
    case Game::WeatherType::Rainy: return "Rainy";
    case Game::WeatherType::Snowy: return "Snowy";
    case Game::WeatherType::Foggy: return "Foggy";
    case Game::WeatherType::Sunny: return "Sunny";
    default: return "Random";
    }
}

// Soft cloud puffs on a transparent sheet.
std::shared_ptr<Texture2D> CloudTexture(uint32_t seed) {
    const int n = 128;
    auto t = Texture2D::Create(n, n);
    float cx[12], cy[12], cr[12];
    for (int i = 0; i < 12; ++i) {
        // The unsigned product wraps, which is what makes the sequence pseudo-random yet the same
        // for a given seed. Dropping the low 8 bits leaves 24, so the division gives a value from
        // 0 to just under 1; the centre's u thus falls in 0.15-0.85 and the radius below in
        // 0.08-0.18.
        seed = seed * 1664525u + 1013904223u;
        cx[i] = 0.15f + 0.7f * ((seed >> 8) / float(1 << 24));
        seed = seed * 1664525u + 1013904223u;
        cy[i] = 0.3f + 0.4f * ((seed >> 8) / float(1 << 24));
        seed = seed * 1664525u + 1013904223u;
        cr[i] = 0.08f + 0.1f * ((seed >> 8) / float(1 << 24));
    }
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float u = (x + 0.5f) / n, v = (y + 0.5f) / n, a = 0;
            for (int i = 0; i < 12; ++i) {
                // Distance in units of the puff's radius. The 1.6 flattens the puff: a radius of
                // 0.16 reaches 0.16 sideways but only 0.1 up or down.
                float d = std::hypot(u - cx[i], (v - cy[i]) * 1.6f) / cr[i];
                // Opacity is 1 at the centre, 0.75 at half the radius and 0 from the rim outwards.
                // Taking the maximum rather than the sum keeps overlapping puffs from saturating.
                a = std::max(a, Mathf::Clamp01(1 - d * d));
            }
            t->SetPixel(x, y, Color(0.93f, 0.94f, 0.97f, a * 0.85f));
        }
    // A puff can reach the left or right border; clamping stops filtering there from blending in
    // texels of the opposite side.
    t->wrapMode = TextureWrapMode::Clamp;
    t->Apply();
    return t;
}

// The sky box far below the world: its camera turns with the main one and draws first; two
// rings of cloud sheets turn round it at their own speeds.
Game::BoxSky* BuildSkyBox(Camera& mainCam) {
    auto* boxGo = GameObject::Create("BoxSky");
    boxGo->transform()->SetPosition(Vector3(0, -2000, 0));
    auto* skyCamGo = GameObject::Create("BoxSky Camera", boxGo->transform());
    auto* skyCam = skyCamGo->AddComponent<Camera>();
    skyCam->depth = -10;
    skyCam->cullingMask = 1 << kLayerSky;
    skyCam->clearFlags = CameraClearFlags::Skybox;
    skyCam->nearClipPlane = 0.5f;
    skyCam->farClipPlane = 400;
    // The sky camera has already filled the frame, so the main one clears depth alone; clearing
    // colour as well would wipe out the clouds.
    mainCam.clearFlags = CameraClearFlags::Depth;
    mainCam.cullingMask &= ~(1 << kLayerSky);
    auto* sky = boxGo->AddComponent<Game::BoxSky>();
    sky->boxCam = skyCam;
    sky->maxRotSpeed = 2;
    auto quad = MeshBuilder::Quad(1, 1);
    for (int ring = 0; ring < 2; ++ring) {
        auto* pivot = GameObject::Create(ring ? "HighClouds" : "LowClouds", boxGo->transform());
        auto mat = Material::Create("Transparent");
        mat->SetMainTexture(CloudTexture(17u + ring * 31u));
        const int sheets = 8;
        float radius = ring ? 160.0f : 110.0f, height = ring ? 38.0f : 14.0f;
        for (int i = 0; i < sheets; ++i) {
            // Eight sheets stand 45 degrees apart, and the upper ring is shifted by half a step,
            // so its sheet 1 is at 67.5 degrees and covers the gap between two lower ones.
            float a = 360.0f * (i + ring * 0.5f) / sheets;
            auto* sheet = GameObject::Create("Cloud", pivot->transform());
            Vector3 dir = Quaternion::Euler(0, a, 0) * Vector3(0, 0, 1);
            sheet->transform()->SetLocalPosition(dir * radius + Vector3(0, height, 0));
            // Face the camera at the centre.
            sheet->transform()->SetLocalRotation(Quaternion::LookRotation(dir));
            // Width follows the radius so that neighbours overlap at their sides: at 110 a sheet
            // is 99 wide, while 45 degrees of the ring need about 91.
            sheet->transform()->SetLocalScale(Vector3(radius * 0.9f, radius * 0.32f, 1));
            MeshRenderer::Attach(sheet, quad, mat);
            sheet->SetLayer(kLayerSky);
        }
        sky->boxSkyLayer.push_back({pivot->transform(), ring ? 0.5f : 1.0f});
    }
    return sky;
}

class CabinTestScript : public Component {
    ROADVEX_TYPE(CabinTestScript)
public:
    Ref<Game::RacingBody> car;
    Ref<Game::MnMainCam> rig;
    Ref<Game::TOD_WeatherManager> weather;
    Ref<Transform> orbitPivot, orbitPoint;

    // Hooks and save are set here so that they are ready when Start announces the round. The car
    // must be assigned by then, since the hooks take its game object.
    void Awake() override {
        FillCarTestHooks(car.Get(), [] { return false; });  // standing: the round is not in action
        UseCarTestSave();
    }
    void Start() override {
        start_ = Time::time();
        Game::RaceHooks::ins().onRoundStarter.Invoke();
    }
    void Update() override {
        float t = Time::time() - start_;
        // One full sway of the steering every 4 s: 1 at t=1, back to 0 at t=2, -1 at t=3.
        if (car) car->dir = std::sin(t * 2 * Mathf::PI / 4);
        // Compared with >= because a frame rarely lands on exactly 10; the flag then keeps later
        // frames from setting the weather again.
        if (weather && t >= 10 && !snowed_) {
            snowed_ = true;
            weather->SetWeather(Game::WeatherType::Snowy);
        }
        if (weather && t >= 16 && !cleared_) {
            cleared_ = true;
            weather->SetWeather(Game::WeatherType::Sunny);
        }
        if (t >= 22 && !orbiting_ && rig && orbitPoint) {
            orbiting_ = true;
            rig->ChangeCam(orbitPoint.Get(), 1.25f);
        }
        if (orbiting_ && orbitPivot) {
            auto* rotate = orbitPivot->gameObject()->GetComponent<Game::RotateCam>();
            // A held pointer drags the view; otherwise a scripted drag swings it round.
            Vector2 mouse = Input::mousePosition();
            Vector3 delta = Input::GetMouseButton(0) ? Vector3(mouse.x - lastMouse_.x, mouse.y - lastMouse_.y, 0) * 0.3f : Vector3(0.8f, 0, 0);
            // Updated while the button is up too, so a new drag starts from the pointer's last
            // position instead of jumping.
            lastMouse_ = mouse;
            rotate->Rotate(delta);
        }
        Print(t);
    }
    void LateUpdate() override {
        // After the body's first frame (which gave every window its outside glass).
        if (viewSet_ || !rig || !rig->pointsSet) return;
        // Counts only frames in which the rig's points are set: the first returns here, the second
        // switches to the cockpit view and binds the buttons, once.
        if (++framesAttached_ < 2) return;
        rig->ChangeCam(1);
        viewSet_ = true;
        BindWindowButtons();
    }

private:
    // The door buttons answer a click (or a tap): each moves its window one step.
    void BindWindowButtons() {
        auto* windows = car ? car->gameObject()->GetComponentInChildren<Game::VehicleWindows>(true) : nullptr;
        if (!windows) return;
        Ref<Game::VehicleWindows> w(windows);
        for (bool left : {true, false}) {
            Transform* button = (left ? windows->windowLeftButton : windows->windowRightButton).Get();
            // A car with a button on one side only still gets that one bound.
            if (!button) continue;
            auto* hit = button->gameObject()->AddComponent<BoxCollider>();
            hit->SetIsTrigger(true);
            hit->SetSize(Vector3(1.6f, 1.6f, 1.6f));  // a little larger than the button: it is small on screen
            auto* mouse = button->gameObject()->AddComponent<Game::EventMouse>();
            // The lambda holds a Ref and tests it on each click, as the windows may be gone by
            // then; left is copied, so each button keeps its own side.
            mouse->onMouseUpAsButton.AddListener(windows, [w, left] {
                if (!w) return;
                if (left) w->LeftWindow(false);
                else w->RightWindow(false);
            });
        }
    }
    void Print(float t) {
        // The small tolerance lets a time such as 0.24995 count as 0.25 instead of slipping to the
        // next frame.
        if (t + 1e-4f < nextPrint_) return;
        // Advances by a fixed step rather than from t, so print times don't drift; after a long
        // frame the overdue lines follow one per frame.
        nextPrint_ += 0.25f;
        auto* cockpit = car ? car->gameObject()->GetComponentInChildren<Game::HelperCockpit>(true) : nullptr;
        if (!cockpit || !cockpit->frontWindow) return;
        const Material& m = *cockpit->frontWindow;
        char buf[256];
        std::snprintf(buf, sizeof buf, "CabinTest t=%.2f weather=%s wipers=%d wiperFrame=%.1f _TotalAmount=%.3f _SnowAmount=%.3f _Fog=%.3f _Wiper=%.3f",
                      t, weather ? WeatherName(weather->Weather) : "none", cockpit->isWiperRunning ? 1 : 0, cockpit->wiperFrame,
                      m.GetFloat("_TotalAmount"), m.GetFloat("_SnowAmount"), m.GetFloat("_Fog"), m.GetFloat("_Wiper"));
        Debug::Log(buf);
    }
    bool snowed_ = false, cleared_ = false, orbiting_ = false, viewSet_ = false;
    int framesAttached_ = 0;
    float nextPrint_ = 0;
    float start_ = 0;
    Vector2 lastMouse_;
};
// The string has to match the component's type name. The higher order runs this script after the
// car's, so its LateUpdate sees the body's finished frame.
const Game::ScriptOrder cabinScriptAfterCar("CabinTestScript", 100);

} // namespace

void RegisterCabinTestScene() {
    SceneManager::RegisterScene(kCabinTest, "CabinTest", [](Scene&) {
        auto* env = GameObject::Create("Environment");
        auto* weather = env->AddComponent<Game::TOD_WeatherManager>();
        weather->Weather = Game::WeatherType::Rainy;
        env->AddComponent<Game::TOD_EventManager>();
        CarTestTrack track = BuildCarTestTrack();
        auto* mainCam = track.rig->mainCamObject->gameObject()->GetComponent<Camera>();
        BuildSkyBox(*mainCam);
        // The orbit: a pivot on the car turned by drags, the camera point behind it.
        auto* pivot = GameObject::Create("RotateCam", track.car->transform());
        pivot->transform()->SetLocalPosition(Vector3(0, 0.25f, 0));
        pivot->transform()->SetLocalEulerAngles(Vector3(6, 30, 0));
        auto* rotate = pivot->AddComponent<Game::RotateCam>();
        rotate->min = Vector2(-10, -360);
        rotate->max = Vector2(60, 360);
        auto* point = GameObject::Create("OrbitPoint", pivot->transform());
        // Being a child of the pivot, the point keeps its 2.2 distance and goes on facing the car
        // as the pivot turns.
        point->transform()->SetLocalPosition(Vector3(0, 0, -2.2f));
        auto* script = GameObject::Create("Scripted Cabin")->AddComponent<CabinTestScript>();
        script->car = track.car;
        script->rig = track.rig;
        script->weather = weather;
        script->orbitPivot = pivot->transform();
        script->orbitPoint = point->transform();
    });
}

} // namespace Content

#include "content/race/RaceScene.h"

#include <array>

#include "content/Content.h"
#include "content/RaceLayers.h"
#include "content/arena/ArenaObjects.h"
#include "content/cars/CarCatalogue.h"
#include "content/environment/WeatherContent.h"
#include "content/race/LevelTables.h"
#include "content/race/RaceScreens.h"
#include "content/scenes/CoreSceneParts.h"
#include "content/scenes/ShowroomScene.h"
#include "content/scenes/StartScene.h"
#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/sky/Sky.h"
#include "engine/sky/SkyCloudShadows.h"
#include "engine/sky/SkySunRays.h"
#include "game/arena/ConstantSpawner.h"
#include "game/arena/MnArena.h"
#include "game/arena/MnPhoton.h"
#include "game/arena/OnlineAvatar.h"
#include "game/arena/PhotonView.h"
#include "game/core/ColliderCounter.h"
#include "game/core/MsnEventPlain.h"
#include "game/core/EventCall.h"
#include "game/core/MnAssets.h"
#include "game/core/MnLoader.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnMixer.h"
#include "game/core/MnSceneAudio.h"
#include "game/core/MnTime.h"
#include "game/core/MnWorld.h"
#include "game/environment/EmissionSet.h"
#include "game/environment/LightPoints.h"
#include "game/environment/PrefabLightmapData.h"
#include "game/environment/TOD_LightMapSwitch.h"
#include "game/environment/TOD_WeatherEffects.h"
#include "game/environment/TOD_WeatherManager.h"
#include "game/environment/TOD_WeatherMaterialEffects.h"
#include "game/environment/TOD_WeatherMeshEffects.h"
#include "game/race/BodyRefs.h"
#include "game/race/CameraEffects.h"
#include "game/race/DefaultTransform.h"
#include "game/race/TransformEx.h"
#include "game/race/MnInput.h"
#include "game/race/MnMainCam.h"
#include "game/race/MnMission.h"
#include "game/race/MnRoad.h"
#include "game/race/MnRound.h"
#include "game/race/PoliceLevel.h"
#include "game/race/RaceHooks.h"
#include "game/race/TrafficCar.h"
#include "game/race/TrafficLane.h"
#include "game/race/TrafficSpawner.h"
#include "engine/sdk/Services.h"
#include "services/SettingsManager.h"
#include "services/VarnuMediation.h"

using namespace Engine;

namespace Content {

namespace {

constexpr float kLane = 0.7f;
// Lanes 0 and 1 carry oncoming traffic on the left, 2 and 3 run with the racers.
constexpr std::array<float, 4> kLaneX{-1.05f, -0.35f, 0.35f, 1.05f};
constexpr float kPieceLength = 8;
constexpr int kPieceKinds = 6;
constexpr int kPoolCopies = 3;  // 18 pool entries
constexpr const char* kTrafficKinds[] = {"TrafficSedan", "TrafficHatchback", "TrafficVan", "TrafficTruck"};

MaterialPtr Lit(Color c, float gloss = 0.1f) {
    auto m = Material::Create("Standard");
    m->SetMainColor(c);
    m->SetFloat("_Glossiness", gloss);
    return m;
}

GameObject* Node(const std::string& name, Transform* parent, Vector3 pos) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(pos);
    return go;
}

GameObject* Block(const std::string& name, Transform* parent, Vector3 pos, Vector3 size, const MaterialPtr& mat) {
    auto* go = Node(name, parent, pos);
    MeshRenderer::Attach(go, MeshBuilder::Box(size), mat);
    return go;
}

constexpr const char* kBuildingDay = "Race/BuildingLightDay";
constexpr const char* kBuildingNight = "Race/BuildingLightNight";
// The roadside's materials and the barrier's two faces, dressed for the weather at the start.
constexpr const char* kBarrierMaterial = "Race/Barrier";
constexpr const char* kBuildingMaterial = "Race/Building";
constexpr const char* kLampMaterial = "Race/LampPost";
constexpr const char* kBarrierDry = "Race/BarrierDry";
constexpr const char* kBarrierSnowy = "Race/BarrierSnowy";

// Concrete for the barriers; in snow, a crust of packed snow with the grey showing through.
std::shared_ptr<Texture2D> BarrierFace(bool snowy) {
    const int size = 32;
    auto t = Texture2D::Create(size, size);
    uint32_t seed = snowy ? 4099 : 1237;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            seed = seed * 1664525u + 1013904223u;
            float n = (seed >> 8) / static_cast<float>(1 << 24);
            float g = snowy ? (n < 0.18f ? 0.62f : 0.9f + 0.06f * n) : 0.7f + 0.1f * n;
            t->SetPixel(x, y, Color(g, g, g * (snowy ? 1.03f : 1.0f), 1));
        }
    t->Apply();
    return t;
}

// The buildings' baked light, made in code: by day shade gathers at the foot of the walls, by
// night the street lamps warm their lower floors and the tops fall into the dark.
std::shared_ptr<Texture2D> BuildingLight(bool day) {
    const int size = 64;
    auto t = Texture2D::Create(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float v = (y + 0.5f) / size, u = (x + 0.5f) / size;
            float edge = std::min(std::min(u, 1 - u), std::min(v, 1 - v));
            float corner = 0.85f + 0.15f * std::min(edge * 8, 1.0f);
            Color c = day ? Color(0.62f, 0.6f, 0.58f, 1) * ((0.55f + 0.45f * std::sqrt(v)) * corner)
                          : Color(0.5f, 0.36f, 0.2f, 1) * (std::exp(-v * 3.5f) * corner) + Color(0.03f, 0.04f, 0.07f, 1);
            c.a = 1;
            t->SetPixel(x, y, c);
        }
    t->Apply();
    return t;
}

// One baked lightmap a building, swapped for day and night by the scene's switch.
void BakedLight(GameObject* building) {
    auto* data = building->AddComponent<Game::PrefabLightmapData>();
    data->m_RendererInfo.push_back({Ref<Renderer>(building->GetComponent<MeshRenderer>()), 0, Vector4(1, 1, 0, 0)});
    data->lightmapsDay = {kBuildingDay};
    data->lightmapsNight = {kBuildingNight};
    building->AddComponent<Game::LightmapOffice>();
}

// Glows at night and in bad weather.
void Glowing(GameObject* part, Color day, Color night) {
    auto* set = part->AddComponent<Game::EmissionSet>();
    set->colorDay = day;
    set->colorNight = night;
}

BoxCollider* Volume(GameObject* go, Vector3 size, int layer, bool trigger) {
    go->SetLayer(layer);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}

// The shared look of the road, made once.
struct RoadLook {
    MaterialPtr asphalt = WetRoad();
    MaterialPtr line = Lit(Color(0.9f, 0.9f, 0.85f, 1));
    MaterialPtr grass = SnowyGrass();
    MeshPtr asphaltMesh = MeshBuilder::Box(Vector3(3.5f, 0.02f, kPieceLength));
    MeshPtr grassMesh = MeshBuilder::Box(Vector3(20, 0.02f, kPieceLength));
    MeshPtr dash = MeshBuilder::Box(Vector3(0.04f, 0.005f, 1.2f));
    MeshPtr rail = MeshBuilder::Box(Vector3(0.08f, 0.22f, kPieceLength));
    // Remade with every race scene: the emission switch and the weather's dressing edit these in
    // place, and each scene's edits go with it.
    MaterialPtr windows, lampHead, barrier, lamp, building;
    RoadLook() { RenewEdited(); }
    void RenewEdited() {
        windows = Lit(Color(0.1f, 0.12f, 0.15f, 1), 0.8f);
        lampHead = Lit(Color(1, 0.9f, 0.7f, 1));
        barrier = Lit(Color(1, 1, 1, 1), 0.4f);
        barrier->SetMainTexture(BarrierFace(false));
        lamp = Lit(Color(0.3f, 0.3f, 0.32f, 1));
        building = Lit(Color(0.55f, 0.5f, 0.45f, 1));
    }
    static MaterialPtr SnowyGrass() {
        auto m = Lit(Color(0.2f, 0.32f, 0.13f, 1));
        m->SetFloat("_EnableWeather", 1);
        return m;
    }
    // The asphalt's grey is in its texture, so a snow texture put in its place shows white.
    static MaterialPtr WetRoad() {
        auto m = Material::Create("Road");
        auto tex = Texture2D::Create(32, 32);
        uint32_t seed = 977;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                seed = seed * 1664525u + 1013904223u;
                float g = 0.17f + 0.04f * ((seed >> 8) / static_cast<float>(1 << 24));
                tex->SetPixel(x, y, Color(g, g, g * 1.04f, 1));
            }
        tex->Apply();
        m->SetMainTexture(tex);
        m->SetFloat("_Glossiness", 0.15f);
        m->SetFloat("_EnableWeather", 1);
        return m;
    }
    static RoadLook& Get() {
        static RoadLook look;
        return look;
    }
};

// One road piece: asphalt, lane marks, edge barriers, a middle barrier (solid on even kinds, a
// lane wall only traffic feels on odd ones, where racers may cross), lamps or roadside blocks,
// and the "RoadBorder" collider at its far end.
void BuildRoadPiece(GameObject& root, int kind) {
    auto& look = RoadLook::Get();
    root.SetLayer(kLayerRoad);
    root.AddComponent<Game::Road>()->lenght = kPieceLength;
    Transform* t = root.transform();
    float mid = kPieceLength / 2;
    // The ground takes shadows and casts none.
    MeshRenderer::Attach(Node("Asphalt", t, Vector3(0, -0.01f, mid)), look.asphaltMesh, look.asphalt)->castShadows = false;
    for (float side : {-1.0f, 1.0f})
        MeshRenderer::Attach(Node("Verge", t, Vector3(side * 11.75f, -0.02f, mid)), look.grassMesh, look.grass)->castShadows = false;
    for (float x : {-kLane, kLane})
        for (int d = 0; d < 3; ++d) MeshRenderer::Attach(Node("Dash", t, Vector3(x, 0.002f, 1.3f + d * 2.7f)), look.dash, look.line);
    for (float side : {-1.0f, 1.0f}) {
        auto* edge = Node("EdgeBarrier", t, Vector3(side * 1.75f, 0.11f, mid));
        MeshRenderer::Attach(edge, look.rail, look.barrier);
        Volume(edge, Vector3(0.08f, 0.22f, kPieceLength), kLayerBarrier, false);
    }
    auto* middle = Node(kind % 2 == 0 ? "MidBarrier" : "LaneWall", t, Vector3(0, 0.11f, mid));
    if (kind % 2 == 0) {
        MeshRenderer::Attach(middle, look.rail, look.barrier);
        Volume(middle, Vector3(0.08f, 0.22f, kPieceLength), kLayerBarrier, false);
        middle->AddComponent<Game::MidBarrier>();
    } else {
        MeshRenderer::Attach(Node("CentreLine", t, Vector3(0, 0.002f, mid)), MeshBuilder::Box(Vector3(0.06f, 0.005f, kPieceLength)), look.line);
        Volume(middle, Vector3(0.08f, 0.3f, kPieceLength), kLayerLaneWall, true);
    }
    if (kind == 1 || kind == 3 || kind == 5) {
        for (float side : {-1.0f, 1.0f}) {
            auto* post = Block("LampPost", t, Vector3(side * 2.0f, 0.6f, 2), Vector3(0.05f, 1.2f, 0.05f), look.lamp);
            auto* head = Block("LampHead", post->transform(), Vector3(-side * 0.2f, 0.62f, 0), Vector3(0.18f, 0.03f, 0.08f), look.lampHead);
            Glowing(head, Color(0.05f, 0.04f, 0.03f, 1), Color(3, 2.4f, 1.6f, 1));
            Light::AddPoint(Node("Lamp", post->transform(), Vector3(-side * 0.2f, 0.6f, 0)), Color(1, 0.85f, 0.6f, 1), 0.8f, 3);
        }
    }
    if (kind == 2 || kind == 4 || kind == 5) {
        for (float side : {-1.0f, 1.0f}) {
            float x = side * (5.5f + kind * 0.4f), h = 1.6f + kind * 0.3f;
            auto* building = Block("Building", t, Vector3(x, 0.8f + kind * 0.15f, mid), Vector3(2.2f, h, 3.5f), look.building);
            BakedLight(building);
            // Windows on the road side; only they glow, the walls keep their own emission.
            auto* row = Node("Windows", t, Vector3(x - side * 1.11f, 0, mid));
            for (float y = 0.45f; y < h - 0.2f; y += 0.45f)
                for (float dz = -1.2f; dz <= 1.25f; dz += 0.6f)
                    Block("Window", row->transform(), Vector3(0, y, dz), Vector3(0.01f, 0.22f, 0.3f), look.windows);
            Glowing(row, Color::black(), Color(1.6f, 1.25f, 0.7f, 1));
        }
    }
    Volume(Node("RoadBorder", t, Vector3(0, 0.2f, kPieceLength)), Vector3(4, 0.4f, 0.2f), kLayerRoadBorder, true);
}

struct TrafficShape {
    Vector3 size;
    Color glass;
};

// A traffic car: its root drives, the "TrafficCar" collider sits two levels down, sensors ahead
// and over both neighbouring lanes, lights and indicators, one paint slot, four wheels.
void BuildTraffic(GameObject& root, const TrafficShape& shape) {
    Vector3 s = shape.size;
    root.SetLayer(kLayerTraffic);
    Transform* t = root.transform();
    auto* rb = root.AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetConstraints(FreezePositionY | FreezeRotation);
    auto* car = root.AddComponent<Game::TrafficCar>();
    car->rigid.Reset(rb);
    // A third to a half of the racers' top speed; the car moves at half its speed value.
    car->minSpeed = 5;
    car->defSpeed = 6.7f;
    car->maxSpeed = 10;
    car->steerSpeed = 0.8f;

    auto* body = Node("Body", t, Vector3(0, 0.09f + s.y / 2, 0));
    body->SetLayer(kLayerTraffic);
    auto* paint = MeshRenderer::Attach(body, MeshBuilder::Box(s), Lit(Color::white(), 0.5f));
    car->meshForColor.push_back({Ref<MeshRenderer>(paint), 0});
    Block("Cabin", body->transform(), Vector3(0, s.y * 0.5f + 0.05f, -s.z * 0.08f), Vector3(s.x * 0.9f, 0.1f, s.z * 0.45f),
          Lit(shape.glass, 0.8f));
    auto* hit = Node("TrafficCar", body->transform(), Vector3());
    Volume(hit, s, kLayerTraffic, false);
    // "OnCall" reaches the car's headlights through the collider object's relay.
    auto* relay = hit->AddComponent<Game::EventCall>();
    Ref<Game::TrafficCar> carRef(car);
    relay->onCall.AddListener([carRef] {
        if (carRef) carRef->SetWarning();
    });
    relay->RegisterMessage("OnCall", [relay] { relay->OnCall(); });

    auto sensor = [&](const char* name, Vector3 pos, Vector3 size) {
        auto* go = Node(name, t, pos);
        Volume(go, size, kLayerSensor, true);
        car->colAvoid.emplace_back(go->AddComponent<Game::ColliderCounter>());
    };
    sensor("SensorFront", Vector3(0, 0.2f, s.z / 2 + 0.55f), Vector3(0.3f, 0.2f, 0.9f));
    sensor("SensorLeft", Vector3(-kLane, 0.2f, 0), Vector3(0.8f, 0.2f, s.z + 1.0f));
    sensor("SensorRight", Vector3(kLane, 0.2f, 0), Vector3(0.8f, 0.2f, s.z + 1.0f));

    auto* front = Node("FrontLight", t, Vector3(0, 0.15f, s.z / 2 + 0.02f));
    auto* flare = front->AddComponent<LensFlare>();
    flare->size = 0.35f;
    flare->color = Color(1, 0.95f, 0.8f, 1);
    // Only an oncoming car's headlights glare at the racer.
    front->AddComponent<Game::FlareAngle>()->minDot = 0.6f;
    car->frontLight.Reset(front);
    auto* brake = Block("BrakeLight", t, Vector3(0, 0.16f, -s.z / 2 - 0.01f), Vector3(s.x * 0.8f, 0.03f, 0.02f), Lit(Color(1, 0.05f, 0.05f, 1)));
    brake->SetActive(false);
    car->brakeLight.Reset(brake);
    auto amber = Lit(Color(1, 0.6f, 0.05f, 1));
    for (float side : {-1.0f, 1.0f}) {
        auto* sig = Block(side < 0 ? "SignalLeft" : "SignalRight", t, Vector3(side * s.x / 2, 0.16f, -s.z / 2), Vector3(0.03f, 0.03f, 0.03f), amber);
        sig->SetActive(false);
        car->signals.emplace_back(sig);
    }
    auto tyre = Lit(Color(0.05f, 0.05f, 0.05f, 1));
    auto wheel = MeshBuilder::Cylinder(0.09f, 0.06f, 12);
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f}) {
            auto* w = Node("Wheel", t, Vector3(x * (s.x / 2 - 0.02f), 0.09f, z * s.z * 0.32f));
            auto* mesh = Node("Tyre", w->transform(), Vector3());
            mesh->transform()->SetLocalEulerAngles(Vector3(0, 0, 90));
            MeshRenderer::Attach(mesh, wheel, tyre);
            w->AddComponent<Game::WheelSpinTraffic>()->speed = Vector3(360, 0, 0);
        }
}

void BuildPoliceCar(GameObject& root) {
    Transform* t = root.transform();
    auto* body = Block("Body", t, Vector3(0, 0.16f, 0), Vector3(0.46f, 0.15f, 0.95f), Lit(Color(0.08f, 0.1f, 0.16f, 1), 0.6f));
    Block("Doors", body->transform(), Vector3(0, 0, 0), Vector3(0.47f, 0.08f, 0.45f), Lit(Color::white()));
    Block("Cabin", body->transform(), Vector3(0, 0.12f, -0.05f), Vector3(0.42f, 0.1f, 0.42f), Lit(Color(0.1f, 0.15f, 0.2f, 1), 0.8f));
    auto* red = Block("BeaconRed", body->transform(), Vector3(-0.08f, 0.19f, -0.05f), Vector3(0.1f, 0.04f, 0.06f), Lit(Color(1, 0.1f, 0.1f, 1)));
    auto* blue = Block("BeaconBlue", body->transform(), Vector3(0.08f, 0.19f, -0.05f), Vector3(0.1f, 0.04f, 0.06f), Lit(Color(0.1f, 0.3f, 1, 1)));
    for (auto* b : {red, blue}) Light::AddPoint(b, b == red ? Color(1, 0.1f, 0.1f, 1) : Color(0.1f, 0.3f, 1, 1), 1.2f, 2);
}

void BuildCheckpoint(GameObject& root, bool finish) {
    auto* gate = Node("Checkpoint", root.transform(), Vector3(0, 0.5f, 0));
    Volume(gate, Vector3(3.5f, 1, 0.3f), kLayerCheckpoint, true);
    auto mat = Lit(finish ? Color(1, 1, 1, 1) : Color(0.98f, 0.49f, 0.13f, 1));
    for (float side : {-1.0f, 1.0f}) Block("Post", root.transform(), Vector3(side * 1.9f, 0.6f, 0), Vector3(0.08f, 1.2f, 0.08f), mat);
    Block("Banner", root.transform(), Vector3(0, 1.15f, 0), Vector3(3.9f, 0.12f, 0.05f), mat);
}

// What the race adds to the player's car frame: the checkpoint sensor, one near-miss volume a
// side and the ghost effect of a continue.
void AddRaceParts(GameObject& car) {
    Transform* t = car.transform();
    auto* sensor = Node("CheckpointSensor", t, Vector3(0, 0.2f, 0));
    Volume(sensor, Vector3(0.3f, 0.3f, 0.3f), kLayerCar, true);
    sensor->AddComponent<Game::CheckpointTrigger>();
    auto* hub = Node("NearColliders", t, Vector3());
    auto* near = hub->AddComponent<Game::NearColliders>();
    for (float side : {-1.0f, 1.0f}) {
        auto* v = Node("MissCollider", hub->transform(), Vector3(side * 0.5f, 0.2f, 0));
        Volume(v, Vector3(0.4f, 0.3f, 1.0f), kLayerCar, true);
        v->AddComponent<Game::MissCollider>()->nearColliders.Reset(near);
    }
    // The cockpit view sways with the car's smoothed acceleration.
    if (auto* refs = car.GetComponentInChildren<Game::BodyRefs>(true); refs && refs->innerCam)
        if (auto* ex = car.GetComponent<Game::TransformEx>()) {
            auto* def = refs->innerCam->gameObject()->AddComponent<Game::DefaultTransform>();
            auto* sway = refs->innerCam->gameObject()->AddComponent<Game::SpeedEffect>();
            sway->transEx.Reset(ex);
            sway->transDef.Reset(def);
            sway->speedMultiplier = Vector3(0.01f, 0, -0.004f);
            sway->zRange = Vector2(-0.02f, 0.02f);
        }
    auto* ghost = car.AddComponent<Game::GhostEffect>();
    ghost->toggleTime = 0.15f;
    if (auto* mount = t->Find("BodyMount")) ghost->toggleObjects.emplace_back(mount->gameObject());
    Ref<Game::GhostEffect> ghostRef(ghost);
    Game::RaceHooks::ins().ghostTime = [ghostRef] { return ghostRef && ghostRef->IsGhost(); };
}

Rigidbody* KinematicFollower(GameObject* go) {
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetIsKinematic(true);
    return rb;
}

// The advert mediation lives for the whole run; a race started on its own makes it.
void EnsureMediation() {
    if (Services::VarnuMediation::ins) return;
    auto* go = GameObject::Create("VarnuMediation");
    DontDestroyOnLoad(go);
    go->AddComponent<Services::VarnuMediation>();
    // The network starts loading its videos once initialised (idempotent).
    Engine::Sdk::Services::Ads().Init("roadvex");
}

// Ties the road pool and the camera rig to the weather once both are up: the asphalt of every
// pooled piece wets and snows over, the lamps light with the evening, and the weather sound and
// windscreen drops follow the cockpit view.
class RaceWeatherHooks : public Component {
    ROADVEX_TYPE(RaceWeatherHooks)
public:
    void Start() override {
        auto* world = Game::MnWorld::ins();
        if (!world) return;
        auto* surfaces = gameObject()->AddComponent<Game::TOD_WeatherMeshEffects>();
        auto* lamps = gameObject()->AddComponent<Game::LightPoints>();
        lamps->lightPoints.Reset(GameObject::Create("Light Group", transform()));
        for (auto* r : world->GetComponentsInChildren<MeshRenderer>(true))
            if (r->gameObject()->name() == "Asphalt" || r->gameObject()->name() == "Verge") surfaces->renderers.emplace_back(r);
        for (auto* light : world->GetComponentsInChildren<Light>(true))
            if (light->gameObject()->name() == "Lamp") lamps->otherLightPoints.emplace_back(light->gameObject());
        surfaces->effects = {{Game::WeatherType::Rainy, {}}, {Game::WeatherType::Snowy, {}}};
        auto* rig = Game::MnMainCam::ins();
        auto* weather = Game::TOD_WeatherManager::Find();
        if (!rig || !weather || !weather->weatherEffects) return;
        Ref<Game::TOD_WeatherEffects> fx(weather->weatherEffects.Get());
        rig->onViewChange.AddListener(this, [fx](int32_t cam) {
            if (fx) fx->OnCameraFpsChange(cam == 1);
        });
    }
};

void BuildHighway(bool night) {
    RenderSettings::Reset();
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Exponential;
    // The race is built at about a quarter of the Showroom's size (a car is about 1 unit long),
    // and the weather's fog densities were chosen there.
    RenderSettings::sceneScale = 4;
    RenderSettings::fogDensity = (night ? 0.035f : 0.018f) / RenderSettings::sceneScale;
    RenderSettings::ambientMode = AmbientMode::Skybox;
    SetUpRaceLayers();
    Cars::InstallCatalogue();
    EnsureMediation();
    InstallLevelTables();
    if (auto* assets = Game::MnAssets::ins()) {
        assets->checkpointTrigger = *SceneManager::FindPrefab("CheckpointTrigger");
        assets->finishTrigger = *SceneManager::FindPrefab("FinishTrigger");
    }

    auto* sky = GameObject::Create("Sky Dome")->AddComponent<Sky>();
    const ShowroomOptions* look = ChosenLook();
    sky->Cycle.hour = look ? look->hour : night ? 22.5f : 14.5f;
    sky->Clouds.coverage = night ? 0.2f : 0.35f;
    // The road runs along +z: the evening sun goes down a little right of the road ahead, where the
    // driver sees it and its rays.
    sky->sunPathAngle = -56;
    sky->Refresh();
    auto& roadLook = RoadLook::Get();
    roadLook.RenewEdited();
    Assets::Addressables::RegisterSceneMaterial(kBarrierMaterial, roadLook.barrier);
    Assets::Addressables::RegisterSceneMaterial(kBuildingMaterial, roadLook.building);
    Assets::Addressables::RegisterSceneMaterial(kLampMaterial, roadLook.lamp);
    // The scene's own baked lightmap comes first; the buildings' sets go behind it.
    LightmapSettings::lightmaps = {{Texture2D::Create(1, 1)}};
    GameObject::Create("Lightmaps")->AddComponent<Game::TOD_LightMapSwitch>();

    // The race's own debug log, as the menu has one: without it the race's lines (the round's
    // start, the menu's hand-over) go nowhere even in debug mode.
    auto* settings = dynamic_cast<Utilities::SettingsManager*>(Utilities::SettingsManager::Find());
    BuildDebugPanel(settings && settings->settings() && settings->settings()->DebugLog);
    // The scene's own loader: its arrival lets the rooms messages held over the load through.
    BuildLoader();

    ActivationBatch batch;  // wired before anything wakes: the views need their ids
    auto* managers = GameObject::Create("Managers");
    managers->AddComponent<Game::MnTime>();
    managers->AddComponent<Game::MnInput>();
    // The race's own main mix: the cabin and the weather play through it, the pause and the
    // player's volumes set its levels.
    managers->AddComponent<Game::MnMixer>();
    managers->AddComponent<Game::MnSceneAudio>();

    auto* worldGo = GameObject::Create("World");
    worldGo->AddComponent<Game::MnWorld>();
    Transform* world = worldGo->transform();

    ArenaObjects arena = BuildArena({.parent = nullptr});
    auto* slots = arena.arena->gameObject()->AddComponent<Game::ConstantSpawner>();
    for (float x : {kLaneX[2], kLaneX[3]}) slots->tranforms.emplace_back(Node("SpawnSlot", world, Vector3(x, 0, 0))->transform());
    arena.arena->spawner.Reset(slots);
    arena.arena->OnSpawnAvatar.AddListener(arena.arena, [a = Ref<Game::MnArena>(arena.arena)](int id) {
        if (!a) return;
        if (auto* avatar = a->AvatarOf(id)) AddRaceParts(*avatar->gameObject());
    });

    GameObject::Create("MnRound")->AddComponent<Game::MnRound>();
    GameObject::Create("MnMission")->AddComponent<Game::MnMission>();

    auto* road = GameObject::Create("MnRoad")->AddComponent<Game::MnRoad>();
    for (int copy = 0; copy < kPoolCopies; ++copy)
        for (int kind = 0; kind < kPieceKinds; ++kind) road->pieceTemplates.push_back(*SceneManager::FindPrefab("RoadPiece" + std::to_string(kind)));

    // The leader's follower carries the spawner, its spawn points, a destroyer far ahead for
    // cars that outrun the racers, and the warning trigger over the oncoming lanes.
    auto* first = Node("FollowFirst", world, Vector3());
    KinematicFollower(first);
    first->AddComponent<Game::FollowFirst>();
    auto* spawnerGo = Node("TrafficSpawner", first->transform(), Vector3());
    spawnerGo->AddComponent<Game::PhotonView>()->viewID = Game::kViewTrafficSpawner;
    auto* spawner = spawnerGo->AddComponent<Game::TrafficSpawner>();
    spawner->spawnChance = 60;  // a car every 12 units or so keeps gaps to weave through
    for (int lane = 0; lane < 4; ++lane) {
        auto* p = Node("SpawnPoint" + std::to_string(lane), spawnerGo->transform(), Vector3(kLaneX[lane], 0.2f, 22));
        Volume(p, Vector3(0.6f, 0.4f, 1.8f), kLayerSensor, true);
        auto* sp = p->AddComponent<Game::TrafficSpawnPoint>();
        sp->id = lane;
        spawner->spawnPoints.emplace_back(sp);
    }
    // The racers' own lanes get a little more traffic.
    for (int lane : {0, 1, 2, 2, 3, 3}) spawner->spawnPointsChance.push_back(spawner->spawnPoints[lane]);
    for (const char* kind : kTrafficKinds) spawner->vehicleReferences.emplace_back(kind);
    auto* warning = Node("WarningTrigger", first->transform(), Vector3(-kLane, 0.2f, 6));
    Volume(warning, Vector3(1.4f, 0.4f, 0.6f), kLayerSensor, true);
    warning->AddComponent<Game::WarningTrigger>();
    auto* aheadDestroyer = Node("CarDestroyerAhead", first->transform(), Vector3(0, 0.2f, 60));
    Volume(aheadDestroyer, Vector3(4, 0.4f, 0.5f), kLayerSensor, true);
    aheadDestroyer->AddComponent<Game::CarDestroyer>();

    // The last car's follower releases what it has passed and recycles the road behind it.
    auto* last = Node("FollowLast", world, Vector3());
    KinematicFollower(last);
    last->AddComponent<Game::FollowLast>();
    auto* destroyer = Node("CarDestroyer", last->transform(), Vector3(0, 0.2f, -6));
    Volume(destroyer, Vector3(4, 0.4f, 0.5f), kLayerSensor, true);
    destroyer->AddComponent<Game::CarDestroyer>();
    auto* border = Node("RoadBorderTrigger", last->transform(), Vector3(0, 0.2f, -(kPieceLength + 4)));
    Volume(border, Vector3(4, 0.4f, 0.2f), kLayerRoadTrigger, true);
    border->AddComponent<Game::RoadBorder>();

    auto* lanes = Node("MnTrafficLanes", world, Vector3())->AddComponent<Game::MnTrafficLanes>();
    for (float x : kLaneX) lanes->lanes.emplace_back(Node("TrafficLane", lanes->transform(), Vector3(x, 0, 0))->AddComponent<Game::TrafficLane>());

    auto* police = Node("PoliceLevel", world, Vector3(0, 0, Game::PoliceLevel::kStartZ))->AddComponent<Game::PoliceLevel>();
    police->policeCar = *SceneManager::FindPrefab("PoliceCar");
    police->lookPos.Reset(Node("PoliceLookPos", world, Vector3(0.9f, 0.6f, -3.2f))->transform());
    police->lookPos->SetLocalEulerAngles(Vector3(12, -30, 0));

    // The race camera rig, as the car's own scenes hang it.
    auto* rigGo = GameObject::Create("Camera Rig");
    auto* rig = rigGo->AddComponent<Game::MnMainCam>();
    auto* outer = Node("OuterPoint", rigGo->transform(), Vector3(0, 0.55f, -1.5f));
    outer->transform()->SetLocalEulerAngles(Vector3(11, 0, 0));
    auto* camGo = Node("Main Camera", nullptr, Vector3(0.35f, 0.6f, -1.8f));
    camGo->transform()->SetLocalEulerAngles(Vector3(10, 0, 0));
    // The rig hangs "Main Camera"; the shake moves a child of it, so neither undoes the other.
    auto* lens = Node("CamShake", camGo->transform(), Vector3());
    lens->SetTag("MainCamera");
    auto* cam = lens->AddComponent<Camera>();
    lens->AddComponent<SkySunRays>();
    auto* shake = lens->AddComponent<Game::CamShakeRandom>();
    shake->posMult = Vector3(0.012f, 0.012f, 0.006f);
    shake->rotMult = Vector3(0.6f, 0.6f, 0.4f);
    shake->lerp = 4;
    shake->SetEnabled(false);  // a collision starts it
    auto* onShake = lens->AddComponent<Game::MsnEventPlain>();
    onShake->eventType = "Effect";
    onShake->subType = "Shake";
    Ref<Game::CamShakeRandom> shakeRef(shake);
    onShake->onCall.AddListener([shakeRef] {
        if (shakeRef) shakeRef->ShakeTime(0.25f);
    });
    cam->nearClipPlane = 0.01f;
    cam->farClipPlane = 400;
    cam->fieldOfView = 60;
    lens->AddComponent<SkyCloudShadows>();
    rig->mainCamObject = camGo->transform();
    rig->points[0] = outer->transform();

    // The weather is drawn by weight; in an arena the master's choice reaches the other player.
    // A seeded race plays the same traffic in any weather.
    SceneWeatherOptions weatherOptions{.weather = Game::WeatherType::Random, .viewId = Game::kViewWeather, .sceneryRandom = true};
    if (look) {
        // A look from the command line holds still, for screenshots.
        weatherOptions.weather = look->weather;
        weatherOptions.variation = look->variation;
        weatherOptions.randomChanges = false;
        weatherOptions.changeFadeTime = 0.5f;
    }
    auto* weather = BuildSceneWeather(weatherOptions);
    weather->gameObject()->SetActive(true);
    GameObject::Create("RaceWeatherHooks")->AddComponent<RaceWeatherHooks>();
    // The roadside dressed once for the race's weather: snowy barriers, snow on the roofs.
    auto* dressing = GameObject::Create("WeatherMaterials")->AddComponent<Game::TOD_WeatherMaterialEffects>();
    dressing->weatherMaterials = {{Assets::AssetReference(kBarrierMaterial), Assets::AssetReference(kBarrierDry),
                                   Assets::AssetReference(kBarrierSnowy)}};
    dressing->snowMaterials = {Assets::AssetReference(kBuildingMaterial), Assets::AssetReference(kLampMaterial)};

    BuildRaceScreens();
}

void RegisterPrefabs() {
    for (bool day : {true, false}) {
        const char* key = day ? kBuildingDay : kBuildingNight;
        Assets::Addressables::RegisterTexture(key, [day] { return BuildingLight(day); });
        Assets::Addressables::AddEntry({key, "Texture", key});
    }
    for (bool snowy : {false, true}) {
        const char* key = snowy ? kBarrierSnowy : kBarrierDry;
        Assets::Addressables::RegisterTexture(key, [snowy] { return BarrierFace(snowy); });
        Assets::Addressables::AddEntry({key, "Texture", key});
    }
    for (const char* key : {kBarrierMaterial, kBuildingMaterial, kLampMaterial}) Assets::Addressables::AddEntry({key, "Material", key});
    for (int kind = 0; kind < kPieceKinds; ++kind)
        SceneManager::RegisterPrefab({"RoadPiece" + std::to_string(kind), [kind](GameObject& root) { BuildRoadPiece(root, kind); }});
    const TrafficShape shapes[] = {{Vector3(0.44f, 0.15f, 0.95f), Color(0.15f, 0.2f, 0.25f, 1)},
                                   {Vector3(0.42f, 0.16f, 0.78f), Color(0.15f, 0.2f, 0.25f, 1)},
                                   {Vector3(0.48f, 0.3f, 1.1f), Color(0.2f, 0.22f, 0.25f, 1)},
                                   {Vector3(0.55f, 0.42f, 1.6f), Color(0.2f, 0.22f, 0.25f, 1)}};
    for (int i = 0; i < 4; ++i) {
        TrafficShape shape = shapes[i];
        SceneManager::RegisterPrefab({kTrafficKinds[i], [shape](GameObject& root) { BuildTraffic(root, shape); }});
        Assets::Addressables::AddEntry({kTrafficKinds[i], "Prefab", kTrafficKinds[i]});
    }
    SceneManager::RegisterPrefab({"PoliceCar", BuildPoliceCar});
    SceneManager::RegisterPrefab({"CheckpointTrigger", [](GameObject& root) { BuildCheckpoint(root, false); }});
    SceneManager::RegisterPrefab({"FinishTrigger", [](GameObject& root) { BuildCheckpoint(root, true); }});
}

// Starts the chosen race once the lasting managers are up, as the menu's mode and level
// buttons would.
class RaceBootStarter : public Component {
    ROADVEX_TYPE(RaceBootStarter)
public:
    static inline RaceBoot boot;
    void Start() override {
        if (auto* photon = Game::MnPhoton::ins()) photon->SetMaxPlayer(boot.mode == "Arena" ? 2 : 1);
        auto* assets = Game::MnAssets::ins();
        std::string scene = boot.scene;
        std::string dayTime = scene.size() > 7 ? scene.substr(7) : "Day";
        assets->gameMode = {boot.mode, "Highway", dayTime};
        if (boot.level >= 0)
            if (auto* player = Game::MnPlayer::ins()) player->levelSave.curLevel = boot.level;
        if (auto* loader = Game::MnLoader::ins()) loader->LoadLevel(scene, true);
    }
};

} // namespace

bool IsRaceScene(const std::string& scene) { return scene == "HighwayDay" || scene == "HighwayNight"; }

void StartRace(const RaceBoot& boot) {
    RaceBootStarter::boot = boot;
    SceneManager::LoadScene(kRaceBoot);
}

void RegisterRaceScenes() {
    RegisterPrefabs();
    SceneManager::RegisterScene(kHighwayDay, "HighwayDay", [](Scene&) { BuildHighway(false); });
    SceneManager::RegisterScene(kHighwayNight, "HighwayNight", [](Scene&) { BuildHighway(true); });
    SceneManager::RegisterScene(kRaceBoot, "RaceBoot", [](Scene&) {
        BuildLastingManagers();
        EnsureMediation();
        InstallLevelTables(RaceBootStarter::boot.levels ? &*RaceBootStarter::boot.levels : nullptr);
        GameObject::Create("RaceBoot")->AddComponent<RaceBootStarter>();
    });
}

} // namespace Content

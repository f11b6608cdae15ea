/*
 * Fits a car body with its cabin: glass panes, wipers, a seated driver, pedals, mirror, GPS
 * screen, window switches, sounds and dirt. BuildCabin works out the window outline from the
 * BodyShape, creates the nodes and hands them to the game components it adds to the root. The
 * driver and the cockpit each get an animator of their own. Common materials, small meshes, audio
 * clips and wiper textures are made once and shared between cars, so altering one shows on each
 * car that uses it.
 */
#include "content/cars/CarCabin.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/core/MnMixer.h"
#include "game/race/BodyRefs.h"
#include "game/race/DefaultTransform.h"
#include "game/race/HelperCockpit.h"
#include "game/race/HumanIK.h"
#include "game/race/HumanIKTargets.h"
#include "game/race/VehicleDirt.h"
#include "game/race/VehicleWindows.h"

using namespace Engine;

namespace Content::Cars {

namespace {

using G = FrameGeometry;
using Bone = HumanBodyBones;

GameObject* Node(const char* name, Transform* parent, Vector3 pos, Vector3 euler = Vector3::zero()) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(pos);
    go->transform()->SetLocalEulerAngles(euler);
    return go;
}

// The scale goes on the mesh node itself, which is kept a leaf, since a child placed under it
// would be stretched too. With the unit meshes from Parts the scale is simply the finished size.
MeshRenderer* Solid(const char* name, Transform* parent, MeshPtr mesh, MaterialPtr mat, Vector3 pos, Vector3 scale) {
    auto* go = Node(name, parent, pos);
    go->transform()->SetLocalScale(scale);
    return MeshRenderer::Attach(go, std::move(mesh), std::move(mat));
}

MaterialPtr Matte(Color c) {
    auto m = Material::Create("Standard");
    m->SetMainColor(c);
    return m;
}

// A flat four-cornered panel (corners in order round the edge), UVs from the corners.
MeshPtr Panel(const char* name, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 uv0) {
    // The normal is the cross product of the edges a-b and a-d, so listing the corners the other
    // way round flips both it and the winding. The UVs run over one unit from uv0: (2, 0) gives
    // 2..3 by 0..1.
    MeshBuilder mb;
    Vector3 n = Vector3::Cross(b - a, d - a).normalized();
    uint32_t i0 = mb.AddVertex(a, n, uv0 + Vector2(0, 0));
    uint32_t i1 = mb.AddVertex(b, n, uv0 + Vector2(1, 0));
    uint32_t i2 = mb.AddVertex(c, n, uv0 + Vector2(1, 1));
    uint32_t i3 = mb.AddVertex(d, n, uv0 + Vector2(0, 1));
    mb.AddTriangle(i0, i1, i2);
    mb.AddTriangle(i0, i2, i3);
    return mb.Build(name);
}

struct Shared {
    MaterialPtr outGlass, skin, cloth, trousers, arm, screen, mirrorOff;
    MeshPtr box, limb, sphere;
};
// Filled on the first call and kept as long as the program runs. Treat the materials as read only:
// a colour that changes for one car needs a material of its own, as the windscreen has.
const Shared& Parts() {
    static Shared s = [] {
        Shared p;
        p.outGlass = Material::Create("Standard");
        p.outGlass->SetMainColor(Color(0.06f, 0.08f, 0.1f, 1));
        p.outGlass->SetFloat("_Glossiness", 0.95f);
        p.skin = Matte(Color(0.85f, 0.66f, 0.52f, 1));
        p.cloth = Matte(Color(0.16f, 0.24f, 0.42f, 1));
        p.trousers = Matte(Color(0.12f, 0.12f, 0.14f, 1));
        p.arm = Matte(Color(0.05f, 0.05f, 0.05f, 1));
        p.screen = Material::Create("Unlit");
        p.screen->SetMainColor(Color(0.25f, 0.55f, 0.7f, 1));
        p.mirrorOff = Material::Create("Unlit");
        p.mirrorOff->SetMainColor(Color(0.02f, 0.02f, 0.03f, 1));
        p.box = MeshBuilder::Box();
        p.limb = MeshBuilder::Cylinder(0.5f, 1, 8);
        p.sphere = MeshBuilder::Sphere(0.5f, 10, 8);
        return p;
    }();
    return s;
}

// A limb segment hanging from its joint along local -y.
Transform* Segment(const char* name, Transform* parent, Vector3 at, float length, float thickness, const MaterialPtr& mat) {
    // The returned joint stays unscaled, so the next segment can hang from it. The mesh is shifted
    // down by half its length: an upper arm of 0.1 has its centre at -0.05 and ends at -0.1, just
    // where Driver puts the elbow.
    auto* t = Node(name, parent, at)->transform();
    Solid("Mesh", t, Parts().limb, mat, Vector3(0, -length / 2, 0), Vector3(thickness, length, thickness));
    return t;
}

// The seated driver: a humanoid bone tree with a seated clip; hands and feet are pinned by IK.
GameObject* Driver(Transform* cabin, Vector3 seat) {
    // Each joint is placed relative to its parent, with the meshes as side nodes. The names
    // matter: the clip's tracks below find the joints by path from the figure, so a renamed joint
    // needs its path changed too.
    const Shared& s = Parts();
    auto* figure = Node("Driver", cabin, seat);
    auto* animator = figure->AddComponent<Animator>();
    Transform* root = figure->transform();
    auto* hips = Node("Hips", root, Vector3::zero())->transform();
    Solid("Pelvis", hips, s.box, s.trousers, Vector3(0, 0, 0), Vector3(0.06f, 0.025f, 0.045f));
    auto* spine = Node("Spine", hips, Vector3(0, 0.015f, 0))->transform();
    auto* chest = Node("Chest", spine, Vector3(0, 0.025f, 0))->transform();
    Solid("Torso", spine, s.box, s.cloth, Vector3(0, 0.025f, -0.005f), Vector3(0.065f, 0.055f, 0.032f));
    auto* neck = Node("Neck", chest, Vector3(0, 0.025f, 0))->transform();
    // The head sits at the inside camera; it is left without a mesh so it never fills the view.
    auto* head = Node("Head", neck, Vector3(0, 0.02f, 0))->transform();
    const float upperArm = 0.1f, foreArm = 0.1f, thigh = 0.12f, shin = 0.11f;
    auto* lua = Segment("LeftUpperArm", chest, Vector3(-0.04f, 0.02f, 0), upperArm, 0.014f, s.cloth);
    auto* lla = Segment("LeftLowerArm", lua, Vector3(0, -upperArm, 0), foreArm, 0.011f, s.skin);
    auto* lh = Node("LeftHand", lla, Vector3(0, -foreArm, 0))->transform();
    Solid("Glove", lh, s.sphere, s.skin, Vector3(0, -0.006f, 0), Vector3(0.012f, 0.016f, 0.01f));
    auto* rua = Segment("RightUpperArm", chest, Vector3(0.04f, 0.02f, 0), upperArm, 0.014f, s.cloth);
    auto* rla = Segment("RightLowerArm", rua, Vector3(0, -upperArm, 0), foreArm, 0.011f, s.skin);
    auto* rh = Node("RightHand", rla, Vector3(0, -foreArm, 0))->transform();
    Solid("Glove", rh, s.sphere, s.skin, Vector3(0, -0.006f, 0), Vector3(0.012f, 0.016f, 0.01f));
    auto* lul = Segment("LeftUpperLeg", hips, Vector3(-0.022f, -0.005f, 0), thigh, 0.022f, s.trousers);
    auto* lll = Segment("LeftLowerLeg", lul, Vector3(0, -thigh, 0), shin, 0.018f, s.trousers);
    auto* lf = Node("LeftFoot", lll, Vector3(0, -shin, 0))->transform();
    Solid("Shoe", lf, s.box, s.arm, Vector3(0, -0.005f, 0.012f), Vector3(0.02f, 0.012f, 0.04f));
    auto* rul = Segment("RightUpperLeg", hips, Vector3(0.022f, -0.005f, 0), thigh, 0.022f, s.trousers);
    auto* rll = Segment("RightLowerLeg", rul, Vector3(0, -thigh, 0), shin, 0.018f, s.trousers);
    auto* rf = Node("RightFoot", rll, Vector3(0, -shin, 0))->transform();
    Solid("Shoe", rf, s.box, s.arm, Vector3(0, -0.005f, 0.012f), Vector3(0.02f, 0.012f, 0.04f));
    // Must follow the order of HumanBodyBones, because the bones are filled by index. The loop
    // runs to Bone::Count, so a bone added to the enum alone would make it read past the 17
    // entries here.
    Transform* map[] = {hips, spine, chest, neck, head, lua, lla, lh, rua, rla, rh, lul, lll, lf, rul, rll, rf};
    for (size_t i = 0; i < size_t(Bone::Count); ++i) animator->bones[i] = map[i];

    // Seated: thighs forward, shins down, arms forward and bent; the chest breathes a little.
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Seated";
    clip->length = 4;
    clip->loop = true;
    // Both keys hold the same angle, so each curve is flat and the joint keeps its pose for the
    // whole 4 second clip although the keys end at 1.
    auto hold = [&](const char* path, Vector3 euler) {
        TransformCurves c;
        c.path = path;
        c.rotX = Tween::AnimationCurve::Linear(0, euler.x, 1, euler.x);
        c.rotY = Tween::AnimationCurve::Linear(0, euler.y, 1, euler.y);
        c.rotZ = Tween::AnimationCurve::Linear(0, euler.z, 1, euler.z);
        clip->tracks.push_back(c);
    };
    // The thigh swings up by 85 degrees and the shin bends back by 70, which leaves the shin 15
    // degrees off the vertical (-85 + 70).
    hold("Hips/LeftUpperLeg", {-85, 0, 0});
    hold("Hips/RightUpperLeg", {-85, 0, 0});
    hold("Hips/LeftUpperLeg/LeftLowerLeg", {70, 0, 0});
    hold("Hips/RightUpperLeg/RightLowerLeg", {70, 0, 0});
    hold("Hips/Spine/Chest/LeftUpperArm", {-50, 0, 10});
    hold("Hips/Spine/Chest/RightUpperArm", {-50, 0, -10});
    hold("Hips/Spine/Chest/LeftUpperArm/LeftLowerArm", {-40, 0, 0});
    hold("Hips/Spine/Chest/RightUpperArm/RightLowerArm", {-40, 0, 0});
    TransformCurves breath;
    breath.path = "Hips/Spine";
    // The first and last keys are both -8, so the loop closes without a jump; at 2 seconds the
    // spine has moved to -6.
    breath.rotX = Tween::AnimationCurve({{0, -8, 0, 0}, {2, -6, 0, 0}, {4, -8, 0, 0}});
    clip->tracks.push_back(breath);
    animator->AddLayer("Base");
    animator->AddState(0, "Seated", clip);
    animator->Play("Seated", 0, 0);
    figure->AddComponent<Game::HumanIK>()->animator = animator;
    figure->SetActive(false);  // shown in the cockpit view only
    return figure;
}

// The wiper stalk on the column: layer 2 of the cockpit animator moves it.
void CockpitAnimator(GameObject& cabin, Vector3 at) {
    const Shared& s = Parts();
    auto* stalk = Node("Stalk", cabin.transform(), at);
    Solid("Lever", stalk->transform(), s.box, s.arm, Vector3(0.02f, 0, 0), Vector3(0.04f, 0.004f, 0.004f));
    auto* animator = cabin.AddComponent<Animator>();
    // Layers are numbered in the order they are added, so Wipers is layer 2, the index AddState
    // uses below. A layer put in before it would shift that number.
    for (const char* layer : {"Base", "Lights", "Wipers"}) animator->AddLayer(layer);
    for (auto [state, angle] : {std::pair{"Wiper", -12.0f}, std::pair{"WiperReverse", 0.0f}}) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = state;
        clip->length = 0.25f;
        clip->loop = false;
        TransformCurves c;
        c.path = "Stalk";
        c.rotX = Tween::AnimationCurve::Linear(0, 0, 1, angle);
        clip->tracks.push_back(c);
        animator->AddState(2, state, clip);
    }
}

// Keeps one loaded clip per name for all cars. A load that gave nothing leaves an empty entry,
// which the next call for that name tries again.
AudioClipPtr Clip(const char* name) {
    static std::map<std::string, AudioClipPtr> clips;
    auto& c = clips[name];
    if (!c) c = AudioClip::LoadResource(std::string("Audio/") + name);
    return c;
}

} // namespace

// Each book is painted once and then reused. It is 192 by 192 pixels, 36 cells of 32, and each
// pixel is computed from its angle and distance to the middle of the cell's bottom edge, where the
// arm pivots.
std::shared_ptr<Texture2D> WiperFlipbook(bool loop) {
    static std::shared_ptr<Texture2D> books[2];
    auto& book = books[loop ? 1 : 0];
    if (book) return book;
    const int cell = 32, n = 6;
    // Always seen magnified on the glass: no mip levels, which a software rasteriser pays for per fragment.
    book = Texture2D::Create(cell * n, cell * n, TextureFormat::RGBA32, false);
    for (int f = 0; f < n * n; ++f) {
        // Frames 0..18 sweep out, 18..36 back; the arm's angle from its rest along the bottom.
        float phase = f < 18 ? f / 18.0f : 1.0f - (f - 18) / 18.0f;
        // Frame 9 has phase 0.5 and the arm upright at 90 degrees, frame 18 reaches 180, and frame
        // 35 is back at 10, so running on to frame 0 continues the stroke evenly.
        float armAngle = phase * 180.0f;
        // Frames read left to right from the top row, while pixel rows count from the bottom:
        // frame 7 lands in column 1, row 4.
        int cx = f % n, cy = n - 1 - f / n;
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < cell; ++x) {
                float u = (x + 0.5f) / cell, v = (y + 0.5f) / cell;
                float dx = u - 0.5f, dy = v;
                float r = std::sqrt(dx * dx + dy * dy);
                float a = std::atan2(dy, -dx) * Mathf::Rad2Deg;  // 0 at the left, 180 at the right
                // The loop book fades over 25 degrees to either side of the arm: with the arm at
                // 90, a pixel at 100 gets 0.6 and one at 115 gets 0. The start book is white for
                // angles up to the arm and black beyond it.
                float swept = loop ? Mathf::Clamp01(1.0f - std::fabs(a - armAngle) / 25.0f) : (a <= armAngle ? 1.0f : 0.0f);
                float inArc = r > 0.12f && r < 0.95f ? 1.0f : 0.0f;
                float value = swept * inArc;
                book->SetPixel(cx * cell + x, cy * cell + y, Color(value, value, value, 1));
            }
    }
    book->Apply();
    return book;
}

void BuildCabin(GameObject& root, const BodyShape& shape) {
    const Shared& s = Parts();
    // BodyRefs, its body and the Cabin node are all optional, with fallbacks. Positions under the
    // cabin and under the body use the same coordinates, so the Cabin node is expected to sit
    // unmoved within the body.
    auto* refs = root.GetComponent<Game::BodyRefs>();
    Transform* t = root.transform();
    Transform* body = refs && refs->body ? refs->body.Get() : t;
    Transform* cabin = t->Find("Body/Cabin");
    if (!cabin) cabin = body;
    const float hl = shape.length / 2, hw = shape.width / 2;
    (void)hl;
    const float top = G::sill + shape.height, roofY = top + shape.cabinHeight;
    // c0 and c1 are the rear and front ends of the cabin at the foot of the glass, r0 and r1 those
    // of the roof. With cabinOffset 0, cabinLength 0.6 and roofTaper 0.7 they are -0.3, 0.3, -0.23
    // and 0.19, so the windscreen leans more than the rear pane.
    const float c0 = shape.cabinOffset - shape.cabinLength / 2, c1 = shape.cabinOffset + shape.cabinLength / 2;
    const float roofLen = shape.cabinLength * shape.roofTaper;
    const float r0 = shape.cabinOffset - roofLen / 2 - 0.02f, r1 = r0 + roofLen;
    const float rhw = hw * 0.8f, chw = hw * 0.92f;
    const float driverX = -hw * 0.42f;

    // The body's glass becomes separate panes: the windscreen and rear pane, and the two side
    // windows that slide down into the doors.
    if (Transform* hull = t->Find("Body/Glass")) hull->gameObject()->SetActive(false);
    // The pane nodes stay at the origin and their vertices carry body coordinates, which lets a
    // side window open by a plain shift of its node.
    auto* glassGo = Node("Windows", body, Vector3::zero());
    const float in = 0.003f;  // just inside the hull
    auto* screen = MeshRenderer::Attach(Node("Windscreen", glassGo->transform(), Vector3::zero()),
                                        Panel("Windscreen", {-chw + in, top, c1 - in}, {chw - in, top, c1 - in}, {rhw - in, roofY - in, r1 - in},
                                              {-rhw + in, roofY - in, r1 - in}, Vector2(0, 0)),
                                        s.outGlass);
    // Side and rear panes take UVs away from the windscreen's, so the wiper arc never lands on them.
    auto* rear = MeshRenderer::Attach(Node("RearWindow", glassGo->transform(), Vector3::zero()),
                                      Panel("RearWindow", {chw - in, top, c0 + in}, {-chw + in, top, c0 + in}, {-rhw + in, roofY - in, r0 + in},
                                            {rhw - in, roofY - in, r0 + in}, Vector2(2, 2)),
                                      s.outGlass);
    Transform* sides[2];
    std::vector<Ref<Renderer>> allWindows = {screen, rear};
    for (int i = 0; i < 2; ++i) {
        float side = i == 0 ? -1.0f : 1.0f;
        auto* pane = Node(i == 0 ? "WindowLeft" : "WindowRight", glassGo->transform(), Vector3::zero());
        float zb0 = c0 + 0.04f, zb1 = c1 - 0.05f, zt0 = r0 + 0.03f, zt1 = r1 - 0.03f;
        auto* r = MeshRenderer::Attach(pane,
                                       Panel("SideWindow", {side * (chw - in), top, zb0}, {side * (chw - in), top, zb1}, {side * (rhw - in), roofY - in, zt1},
                                             {side * (rhw - in), roofY - in, zt0}, Vector2(2, 0)),
                                       s.outGlass);
        sides[i] = pane->transform();
        allWindows.push_back(r);
    }

    auto* cockpit = root.AddComponent<Game::HelperCockpit>();
    cockpit->frontWindow = Material::Create("Windscreen");  // this copy's own
    cockpit->frontWindow->SetMainColor(Color(0.75f, 0.85f, 0.95f, 0.06f));
    cockpit->outGlass = s.outGlass;
    cockpit->allWindows = allWindows;
    cockpit->wiperStart = WiperFlipbook(false);
    cockpit->wiperLoop = WiperFlipbook(true);
    cockpit->wiperForward = Clip("WiperForward");
    cockpit->wiperBackward = Clip("WiperBack");
    auto* sound = Node("WiperSound", cabin, Vector3(0, top, c1));
    auto* source = sound->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->SetOutputAudioMixerGroup(Game::MnMixer::Group("effects"));
    cockpit->wiperEffect = source;

    // Wiper arms at the foot of the windscreen, resting along it and turning about its normal.
    Vector3 slope = Vector3(0, roofY - top, r1 - c1).normalized();
    // The slope turned by a quarter in the y-z plane: for a slope of (0, 0.6, -0.8) it is (0, 0.8,
    // 0.6), pointing up and forward off the glass. Both wipers are lifted 0.004 along it.
    Vector3 normal(0, -slope.z, slope.y);
    // Local z runs up the glass and local y along its normal, so a turn about (0, 1, 0) keeps the
    // arm in the plane of the windscreen.
    Quaternion onGlass = Quaternion::LookRotation(slope, normal);
    cockpit->wiperRotationDirection = {0, 1, 0};
    for (float x : {-0.02f, chw * 0.72f}) {
        auto* pivot = Node("Wiper", glassGo->transform(), Vector3(x, top + 0.004f, c1 + 0.002f) + normal * 0.004f);
        pivot->transform()->SetLocalRotation(onGlass);
        // Shifted by half its length, so the arm turns about its end and not its middle.
        Solid("Arm", pivot->transform(), s.box, s.arm, Vector3(-chw * 0.33f, 0.002f, 0), Vector3(chw * 0.66f, 0.004f, 0.008f));
        cockpit->wipers.push_back(pivot->transform());
    }

    // The driver at the wheel: hands on the rim (they turn with it), feet on the pedals.
    float seatZ = shape.cabinOffset - 0.05f;
    auto* driver = Driver(cabin, Vector3(driverX, top + 0.005f, seatZ));
    cockpit->DriverGO = driver;
    // The wind heard in the cabin: it rides on the driver, who is there in the cockpit view only,
    // and its level is the main mix's wind, which the side windows open up.
    auto* wind = driver->AddComponent<AudioSource>();
    wind->SetClip(Clip("WindLoop"));
    wind->loop = true;
    wind->SetOutputAudioMixerGroup(Game::MnMixer::Group("wind"));
    auto* targets = root.AddComponent<Game::HumanIKTargets>();
    // Without a steering wheel no grips are made and handPoints is left as it was. The order is
    // left, then right, as for the feet.
    if (refs && refs->steeringWh) {
        Transform* wheel = refs->steeringWh->transform();
        targets->handPoints = {Node("LeftGrip", wheel, Vector3(-0.024f, 0.004f, 0), Vector3(0, 0, 90))->transform(),
                               Node("RightGrip", wheel, Vector3(0.024f, 0.004f, 0), Vector3(0, 0, -90))->transform()};
    }
    float pedalZ = c1 - 0.02f, pedalY = G::sill + 0.03f;
    auto* pedals = Node("Pedals", cabin, Vector3(driverX, pedalY, pedalZ));
    for (float x : {-0.02f, 0.02f}) Solid("Pedal", pedals->transform(), s.box, s.arm, Vector3(x, 0, 0), Vector3(0.012f, 0.02f, 0.004f));
    targets->footPoints = {Node("LeftPedal", pedals->transform(), Vector3(-0.02f, 0.005f, -0.01f))->transform(),
                           Node("RightPedal", pedals->transform(), Vector3(0.02f, 0.005f, -0.01f))->transform()};

    // One digital mirror under the roof and one GPS set on the dashboard.
    auto* mirror = Solid("Mirror", cabin, s.box, s.mirrorOff, Vector3(0, roofY - 0.012f, r1 - 0.02f), Vector3(0.06f, 0.015f, 0.003f));
    cockpit->isDigitalMirror = true;
    cockpit->mirrorList = {mirror};
    cockpit->mirrorDigitalMaterial = s.mirrorOff;
    Game::Gps gps;
    auto* gpsScreen = Solid("GpsScreen", cabin, s.box, s.screen, Vector3(0.02f, top + 0.035f, c1 - 0.06f), Vector3(0.04f, 0.025f, 0.003f));
    gps.gpsMeshes = {gpsScreen->gameObject()};
    // The screen box is centred at c1 - 0.06 and is 0.003 deep, so its face towards the driver is
    // at c1 - 0.0615. The canvas at c1 - 0.062 stands 0.0005 clear of it; lying in the face
    // itself, the two would flicker.
    gps.canvas = Node("GpsCanvas", cabin, Vector3(0.02f, top + 0.035f, c1 - 0.062f));
    gps.virtualCam = Node("GpsCam", t, Vector3(0, 2, 0), Vector3(90, 0, 0));
    gps.virtualCam->SetActive(false);
    cockpit->gpsList = {gps};

    // Door buttons and the sliding windows.
    auto* windows = root.AddComponent<Game::VehicleWindows>();
    windows->windowFront = screen->transform();
    windows->windowLeft = sides[0];
    windows->windowRight = sides[1];
    // The pane moves by 95 percent of the glass height, so a thin strip stays above the door: with
    // a cabinHeight of 0.2 it drops 0.19.
    float drop = (roofY - top) * 0.95f;
    windows->closedPosLeft = windows->closedPosRight = Vector3::zero();
    windows->openedPosLeft = windows->openedPosRight = Vector3(0, -drop, 0);
    windows->buttonAnimations = true;
    // Both rocker switches sit on the dashboard's face left of the wheel, where the cockpit view
    // sees them (the dashboard is 0.06 deep, centred 0.035 inside the cabin's front).
    const float dashFace = c1 - 0.035f - 0.03f - 0.003f;
    for (int i = 0; i < 2; ++i) {
        // dashFace takes off half the dashboard's depth (0.03) and half the switch's own (0.003),
        // so the switch's back touches the dashboard. The left one is at driverX - 0.078 and the
        // right one 0.02 further in.
        Vector3 at(driverX - 0.078f + 0.02f * float(i), top + 0.003f, dashFace);
        auto* b = Solid(i == 0 ? "LeftWindowButton" : "RightWindowButton", cabin, s.box, Matte(Color(0.3f, 0.3f, 0.3f, 1)), at, Vector3(0.012f, 0.008f, 0.006f));
        (i == 0 ? windows->windowLeftButton : windows->windowRightButton) = b->transform();
    }
    windows->windowLeftButtonRot = {-20, 0, 0};
    windows->windowRightButtonRot = {-20, 0, 0};
    windows->clipOpen = Clip("WindowOpen");
    windows->clipClose = Clip("WindowClose");
    // The window motors and the cabin mix play through the live main mixer; each body has its
    // own vehicle mix, so one car's open window does not open another's.
    windows->playAudio = true;
    windows->mixerMain = Game::MnMixer::Main();
    windows->mixer = Game::MnMixer::Group("effects");
    windows->vehicleMixer = AudioMixer::Load("Audio/VehicleMixer");

    CockpitAnimator(*cabin->gameObject(), Vector3(driverX + 0.012f, top + 0.045f, c1 - 0.1f));
    // CockpitAnimator has just added this animator to the cabin object; fetched any earlier it
    // would be missing. The driver's animator is on the driver's own node and is not picked up
    // here.
    cockpit->animCockpit = cabin->gameObject()->GetComponent<Animator>();

    auto* dirt = root.AddComponent<Game::VehicleDirt>();
    dirt->Initiate();
}

} // namespace Content::Cars

/*
 * Builds the visible parts of a car from code: bodies, wheels, exhausts and light sets, each as
 * children of the root the caller passes in. Body and wheel meshes are made once per id and
 * cached, and common meshes and materials come from Shared(), so cars differ by the paint and rim
 * materials created on each call. BuildBody also fills BodyRefs with the cameras, lamps and
 * steering wheel it makes, and sets the exhaust mounts at the pipe ends. Lengths are in car space:
 * +z is the nose, -x the left side, y = 0 the road.
 */
#include "content/cars/CarModels.h"

#include <array>
#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/race/AnalogPivot.h"
#include "game/race/BodyRefs.h"
#include "content/cars/CarCabin.h"
#include "game/race/BuilderExhaust.h"
#include "game/race/BuilderPaint.h"
#include "game/race/DefaultTransform.h"
#include "game/race/EffectsBody.h"
#include "game/race/VehicleHud.h"

using namespace Engine;

namespace Content::Cars {

namespace {

using G = FrameGeometry;

// Six faces between a bottom and a top quad (corners in the same order), normals outwards.
void AddHull(MeshBuilder& b, const std::array<Vector3, 4>& bottom, const std::array<Vector3, 4>& top) {
    // The mean of the eight corners, a point inside the hull, tells outside from inside for the
    // faces below. This holds for convex hulls.
    Vector3 centre;
    for (int i = 0; i < 4; ++i) centre = centre + bottom[size_t(i)] + top[size_t(i)];
    centre = centre / 8.0f;
    auto face = [&](Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
        // For a Rect from z0 to z1 the cross product points down. That is outward for the bottom
        // quad; for the top quad the dot product with the direction from the centre is negative,
        // so the normal is turned up.
        Vector3 n = Vector3::Cross(p1 - p0, p2 - p0);
        // When the first three corners lie on one line or two of them coincide, the cross product
        // vanishes and the other triangle supplies the normal.
        if (n.sqrMagnitude() < 1e-12f) n = Vector3::Cross(p2 - p0, p3 - p0);
        n = n.normalized();
        if (Vector3::Dot(n, (p0 + p1 + p2 + p3) / 4.0f - centre) < 0) n = n * -1.0f;
        // Each face adds its own four vertices with one normal, so edges between faces stay sharp.
        // A slightly twisted side, as a nose drop gives the lower body, is still shaded as flat.
        uint32_t a = b.AddVertex(p0, n, Vector2(0, 0)), c1 = b.AddVertex(p1, n, Vector2(1, 0));
        uint32_t c2 = b.AddVertex(p2, n, Vector2(1, 1)), c3 = b.AddVertex(p3, n, Vector2(0, 1));
        b.AddTriangle(a, c1, c2);
        b.AddTriangle(a, c2, c3);
    };
    face(bottom[0], bottom[1], bottom[2], bottom[3]);
    face(top[0], top[1], top[2], top[3]);
    for (int i = 0; i < 4; ++i) {
        // The last side wraps from corner 3 to corner 0. Corner i of the bottom must lie under
        // corner i of the top, or the sides would cross.
        int j = (i + 1) % 4;
        face(bottom[size_t(i)], bottom[size_t(j)], top[size_t(j)], top[size_t(i)]);
    }
}

// A rectangle at height y: x within ±hx, z from z0 to z1 (corners counter-clockwise from above).
std::array<Vector3, 4> Rect(float y, float hx, float z0, float z1) {
    // The order is rear left, rear right, front right, front left. Quads written out by hand, such
    // as the top of the lower body, must keep it to be paired with a Rect.
    return {Vector3(-hx, y, z0), Vector3(hx, y, z0), Vector3(hx, y, z1), Vector3(-hx, y, z1)};
}

// Split by material: paint gets one per car, glass and trim use the shared ones.
struct BodyMeshes {
    MeshPtr paint, glass, trim;
};

BodyMeshes MakeBodyMeshes(const BodyShape& s) {
    float hl = s.length / 2, hw = s.width / 2;
    float top = G::sill + s.height;
    BodyMeshes m;
    std::array<Vector3, 4> low = Rect(G::sill, hw, -hl, hl);
    // The bonnet falls to the nose, the boot a little less.
    std::array<Vector3, 4> high = {Vector3(-hw * 0.97f, top, -hl + 0.04f), Vector3(hw * 0.97f, top, -hl + 0.04f),
                                   Vector3(hw * 0.97f, top - s.noseDrop, hl - 0.05f),
                                   Vector3(-hw * 0.97f, top - s.noseDrop, hl - 0.05f)};
    // c0 and c1 are the rear and front ends of the cabin at the window line, r0 and r1 those of
    // the roof. Offset -0.05, length 0.5 and taper 0.6 give c0 = -0.3, c1 = 0.2, a roof length of
    // 0.3, r0 = -0.22 and r1 = 0.08. The roof's shift of 0.02 to the rear makes the windscreen run
    // 0.12 along z but the rear window 0.08.
    float c0 = s.cabinOffset - s.cabinLength / 2, c1 = s.cabinOffset + s.cabinLength / 2;
    float roofLen = s.cabinLength * s.roofTaper;
    float r0 = s.cabinOffset - roofLen / 2 - 0.02f, r1 = r0 + roofLen;
    float roofY = top + s.cabinHeight, rhw = hw * 0.8f, chw = hw * 0.92f;
    // Half the thickness of a pillar. Each pillar is centred on a corner edge of the glass hull
    // and so covers the edge from both sides.
    const float p = 0.012f;
    // Lower body, roof, and the four pillars from the window line up to the roof.
    MeshBuilder paint;
    AddHull(paint, low, high);
    AddHull(paint, Rect(roofY, rhw + 0.005f, r0 - 0.005f, r1 + 0.005f), Rect(roofY + 0.012f, rhw, r0, r1));
    for (float side : {-1.0f, 1.0f})
        for (int end = 0; end < 2; ++end) {
            // End 0 is the rear pair and end 1 the front pair. The b values are at the window
            // line, the t values at the roof, so a pillar leans with the glass.
            float zb = end ? c1 : c0, zt = end ? r1 : r0;
            float xb = side * chw, xt = side * rhw;
            AddHull(paint, {Vector3(xb - p, top, zb - p), Vector3(xb + p, top, zb - p), Vector3(xb + p, top, zb + p), Vector3(xb - p, top, zb + p)},
                    {Vector3(xt - p, roofY, zt - p), Vector3(xt + p, roofY, zt - p), Vector3(xt + p, roofY, zt + p), Vector3(xt - p, roofY, zt + p)});
        }
    if (s.spoiler) {
        paint.AddBox(Vector3(0, top + 0.05f, -hl + 0.04f), Vector3(s.width * 0.9f, 0.012f, 0.07f));
        // The posts are 0.05 high around top + 0.025, so they reach from the body's top to the
        // middle of the blade.
        for (float side : {-1.0f, 1.0f}) paint.AddBox(Vector3(side * hw * 0.6f, top + 0.025f, -hl + 0.05f), Vector3(0.015f, 0.05f, 0.03f));
    }
    m.paint = paint.Build("BodyPaint");
    MeshBuilder glass;
    AddHull(glass, Rect(top - 0.002f, chw, c0, c1), Rect(roofY, rhw, r0, r1));
    m.glass = glass.Build("BodyGlass");
    // Bumpers, sills and the grille in dark plastic.
    MeshBuilder trim;
    trim.AddBox(Vector3(0, G::sill + 0.025f, hl), Vector3(s.width * 0.98f, 0.05f, 0.03f));
    trim.AddBox(Vector3(0, G::sill + 0.025f, -hl), Vector3(s.width * 0.98f, 0.05f, 0.03f));
    for (float side : {-1.0f, 1.0f}) trim.AddBox(Vector3(side * hw, G::sill + 0.01f, 0), Vector3(0.012f, 0.02f, s.length * 0.6f));
    m.trim = trim.Build("BodyTrim");
    return m;
}

// The cache is keyed by id alone and the shape is read only when the id is new, so an id must
// stand for one shape for the whole run. std::map leaves its elements in place, so the returned
// reference stays valid when more bodies are added.
const BodyMeshes& BodyMeshesFor(uint8_t id, const BodyShape& s) {
    static std::map<uint8_t, BodyMeshes> cache;
    auto it = cache.find(id);
    if (it == cache.end()) it = cache.emplace(id, MakeBodyMeshes(s)).first;
    return it->second;
}

// Makes a new material on each call; whoever keeps the result decides whether it is shared.
MaterialPtr Lit(Color c, float gloss = 0) {
    auto m = Material::Create("Standard");
    m->SetMainColor(c);
    m->SetFloat("_Glossiness", gloss);
    return m;
}

MaterialPtr Glowing(Color c, Color glow) {
    auto m = Lit(c, 0.5f);
    m->SetColor("_EmissionColor", glow);
    return m;
}

// A steering-wheel rim of unit diameter in the x/y plane, made of short segments.
MeshPtr Ring() {
    // The segments sit 22.5 degrees apart. At radius 0.5 each must cover about 0.2 of the circle,
    // so a length of 0.21 makes neighbours overlap and closes the rim. Fewer segments would need
    // longer boxes.
    MeshBuilder b;
    const int n = 16;
    for (int i = 0; i < n; ++i) {
        b.SetTransform(Vector3::zero(), Quaternion::Euler(0, 0, 360.0f * i / n));
        b.AddBox(Vector3(0, 0.5f, 0), Vector3(0.21f, 0.09f, 0.09f));
    }
    return b.Build("Ring");
}

// One set for all cars: changing a material here at run time would show on every part that uses
// it. A part that needs its own colour must get its own material, as the paint and the rims do.
struct SharedParts {
    MeshPtr box = MeshBuilder::Box();
    MeshPtr ring = Ring();
    // Diameter 1 and height 1, standing along y, so the scale reads as diameter, thickness,
    // diameter. A turn of 90 degrees about x makes it face along z.
    MeshPtr disc = MeshBuilder::Cylinder(0.5f, 1, 20);
    MaterialPtr glass = Lit(Color(0.06f, 0.08f, 0.1f, 1), 0.95f);
    MaterialPtr trim = Lit(Color(0.07f, 0.07f, 0.08f, 1), 0.2f);
    MaterialPtr interior = Lit(Color(0.12f, 0.12f, 0.13f, 1));
    MaterialPtr wheelGrip = Lit(Color(0.3f, 0.27f, 0.24f, 1), 0.3f);
    MaterialPtr gaugeFace = Lit(Color(0.02f, 0.02f, 0.025f, 1));
    MaterialPtr needle = Glowing(Color(1, 0.35f, 0.1f, 1), Color(1.6f, 0.5f, 0.1f, 1));
    MaterialPtr tyre = Lit(Color(0.04f, 0.04f, 0.04f, 1));
    MaterialPtr head = Glowing(Color(0.95f, 0.95f, 0.9f, 1), Color(2.2f, 2.2f, 2.0f, 1));
    MaterialPtr parking = Glowing(Color(0.9f, 0.85f, 0.7f, 1), Color(0.6f, 0.55f, 0.4f, 1));
    MaterialPtr tail = Glowing(Color(0.5f, 0.02f, 0.02f, 1), Color(1.2f, 0.05f, 0.03f, 1));
    MaterialPtr brake = Glowing(Color(0.9f, 0.05f, 0.05f, 1), Color(3.0f, 0.1f, 0.05f, 1));
    MaterialPtr signal = Glowing(Color(0.9f, 0.5f, 0.05f, 1), Color(2.0f, 0.9f, 0.1f, 1));
    MaterialPtr spot = Glowing(Color(0.95f, 0.95f, 1, 1), Color(2.5f, 2.5f, 2.8f, 1));
};

// The set is created on the first call, not at program start, and lives until the program ends.
SharedParts& Shared() {
    static SharedParts s;
    return s;
}

GameObject* Child(const char* name, Transform* parent, Vector3 pos, Vector3 euler = Vector3::zero()) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(pos);
    go->transform()->SetLocalEulerAngles(euler);
    return go;
}

// Hands back the renderer so that a caller can keep it, as BuildBody does with the paint. The body
// meshes are built at full size and keep scale one.
MeshRenderer* Shape(const char* name, Transform* parent, MeshPtr mesh, MaterialPtr mat, Vector3 pos,
                    Vector3 scale = Vector3::one(), Vector3 euler = Vector3::zero()) {
    auto* go = Child(name, parent, pos, euler);
    go->transform()->SetLocalScale(scale);
    return MeshRenderer::Attach(go, std::move(mesh), std::move(mat));
}

// The light gets its own child object, so switching the parent, such as a lamp pair, switches its
// light too.
Light* PointLight(Transform* parent, Vector3 pos, Color color, float intensity, float range) {
    return Light::AddPoint(Child("Light", parent, pos), color, intensity, range);
}

// A pair of lamps mirrored about the middle, as one object to switch.
GameObject* LampPair(const char* name, Transform* parent, MaterialPtr mat, Vector3 at, Vector3 size) {
    auto* go = Child(name, parent, Vector3::zero());
    for (float side : {-1.0f, 1.0f}) Shape("Lamp", go->transform(), Shared().box, mat, Vector3(side * at.x, at.y, at.z), size);
    return go;
}

Game::AnalogPivot* Gauge(const char* name, Transform* dash, Vector3 at, float radius, Vector2 range, Vector2 angles) {
    auto& s = Shared();
    auto* go = Child(name, dash, at);
    Shape("Face", go->transform(), s.disc, s.gaugeFace, Vector3::zero(), Vector3(radius * 2, 0.002f, radius * 2), Vector3(90, 0, 0));
    // The pivot lies 0.002 in front of the dial on the driver's side (-z). The dial's own surface
    // is at 0.001, so the needle does not sink into it.
    auto* pivot = Child("Needle", go->transform(), Vector3(0, 0, -0.002f));
    // The mesh is centred at 0.4 of the radius and 0.8 long, so it starts at the pivot and ends
    // short of the dial's edge. Turning the pivot swings it about that end.
    Shape("NeedleMesh", pivot->transform(), s.box, s.needle, Vector3(0, radius * 0.4f, 0), Vector3(radius * 0.08f, radius * 0.8f, 0.001f));
    auto* gauge = go->AddComponent<Game::AnalogPivot>();
    gauge->valueRange = range;
    gauge->angleRange = angles;
    gauge->pivot = pivot->transform();
    return gauge;
}

} // namespace

// Expects a root that has not been built yet, since components and children are added on each
// call. BodyRefs comes first and is filled along the way; EffectsBody and BuildCabin follow when
// it is complete.
void BuildBody(GameObject& root, uint8_t id, const BodyShape& shape) {
    auto& s = Shared();
    Transform* t = root.transform();
    float hl = shape.length / 2, hw = shape.width / 2;
    float top = G::sill + shape.height;
    float roofY = top + shape.cabinHeight;
    const BodyMeshes& meshes = BodyMeshesFor(id, shape);

    auto* refs = root.AddComponent<Game::BodyRefs>();
    auto* bodyGo = Child("Body", t, Vector3::zero());
    refs->body = bodyGo->transform();
    Transform* body = bodyGo->transform();
    // The paint goes on the renderer's own material: every car has its colour.
    auto* paint = Shape("Paint", body, meshes.paint, Lit(Color(0.8f, 0.8f, 0.8f, 1), 0.75f), Vector3::zero());
    Shape("Glass", body, meshes.glass, s.glass, Vector3::zero());
    Shape("Trim", body, meshes.trim, s.trim, Vector3::zero());
    auto* painter = root.AddComponent<Game::BuilderPaint>();
    painter->type = 0;
    painter->renderers = {paint};
    painter->matNo = {0};

    // The cabin, as the driver sees it: dashboard under the windscreen with its gauges, the
    // wheel in front of the driver, the seats behind.
    float driverX = -hw * 0.42f;
    // The foot of the windscreen, by the same formula as in MakeBodyMeshes; change both together.
    // The dashboard is 0.06 deep around c1 - 0.035, so its front edge ends 0.005 inside the glass.
    float c1 = shape.cabinOffset + shape.cabinLength / 2;
    auto* cabin = Child("Cabin", body, Vector3::zero());
    float dashZ = c1 - 0.035f, dashY = top + 0.005f;
    Shape("Dashboard", cabin->transform(), s.box, s.interior, Vector3(0, dashY, dashZ), Vector3(shape.width * 0.88f, 0.035f, 0.06f));
    // driverX is negative, so side -1 is the driver's seat: with hw = 0.2 the seats stand at x =
    // -0.084 and 0.084.
    for (float side : {-1.0f, 1.0f})
        Shape("Seat", cabin->transform(), s.box, s.interior, Vector3(side * -driverX, top - 0.005f, shape.cabinOffset - 0.08f),
              Vector3(0.09f, 0.09f, 0.03f));
    auto* hudGo = Child("Hud", cabin->transform(), Vector3(driverX, dashY + 0.03f, dashZ - 0.03f), Vector3(20, 0, 0));
    auto* hud = hudGo->AddComponent<Game::VehicleHud>();
    hud->AnalogSpeedPivot = Gauge("Speed", hudGo->transform(), Vector3(-0.02f, 0, 0), 0.016f, Vector2(0, 300), Vector2(120, -120));
    hud->AnalogRpmPivot = Gauge("Rpm", hudGo->transform(), Vector3(0.02f, 0, 0), 0.016f, Vector2(0, 8000), Vector2(120, -120));
    hud->AnalogFuelPivot = Gauge("Fuel", hudGo->transform(), Vector3(0, -0.008f, 0), 0.007f, Vector2(0, 1), Vector2(60, -60));
    hudGo->AddComponent<Game::VehicleHudHelper>();

    // The wheel turns about its column (local z), which leans forward and down.
    auto* wheel = Child("SteeringWheel", cabin->transform(), Vector3(driverX, dashY + 0.004f, dashZ - 0.07f), Vector3(25, 0, 0));
    Shape("Rim", wheel->transform(), s.ring, s.wheelGrip, Vector3::zero(), Vector3(0.05f, 0.05f, 0.05f));
    Shape("Spoke", wheel->transform(), s.box, s.wheelGrip, Vector3::zero(), Vector3(0.05f, 0.005f, 0.003f));
    Shape("Hub", wheel->transform(), s.box, s.wheelGrip, Vector3(0, -0.012f, 0), Vector3(0.007f, 0.024f, 0.003f));
    refs->steeringWh = wheel->AddComponent<Game::DefaultTransform>();

    // Camera points: the driver's eyes, high behind, on the nose, and the mirror.
    refs->innerCam = Child("InnerCam", t, Vector3(driverX, top + shape.cabinHeight * 0.62f, shape.cabinOffset + 0.03f), Vector3(4, 0, 0))->transform();
    // Fixed numbers, the same for each shape. From a height of 1.35, a pitch of 33 degrees meets
    // the road about 2.08 further on, at z = 0.53.
    refs->topCam = Child("TopCam", t, Vector3(0, 1.35f, -1.55f), Vector3(33, 0, 0))->transform();
    refs->frontCam = Child("FrontCam", t, Vector3(0, G::sill + 0.08f, hl + 0.02f), Vector3(2, 0, 0))->transform();
    refs->mirrorCam = Child("MirrorCam", t, Vector3(0, roofY - 0.02f, c1 - 0.02f), Vector3(0, 180, 0))->transform();

    // Front lights in three levels, lowest first; tail and brake lights; two spot sets; signals.
    float noseY = top - shape.noseDrop - 0.02f;
    // The front lamps use noseY, 0.02 below the lowered front edge of the bonnet, so they follow
    // the nose drop. With top = 0.3 and a drop of 0.05 they sit at 0.23.
    auto* lights = Child("Lights", body, Vector3::zero());
    Transform* L = lights->transform();
    auto* parking = LampPair("Parking", L, s.parking, Vector3(hw * 0.8f, noseY, hl - 0.03f), Vector3(0.05f, 0.015f, 0.02f));
    auto* low = LampPair("LowBeam", L, s.head, Vector3(hw * 0.62f, noseY, hl - 0.025f), Vector3(0.09f, 0.025f, 0.02f));
    PointLight(low->transform(), Vector3(0, noseY, hl + 0.4f), Color(1, 0.95f, 0.85f, 1), 1.2f, 2.5f);
    auto* high = LampPair("HighBeam", L, s.head, Vector3(hw * 0.4f, noseY, hl - 0.02f), Vector3(0.05f, 0.02f, 0.02f));
    PointLight(high->transform(), Vector3(0, noseY, hl + 1.2f), Color(1, 0.97f, 0.9f, 1), 1.6f, 4);
    refs->frontLights = {parking, low, high};
    float tailY = top - 0.03f;
    auto* tail = LampPair("Tail", L, s.tail, Vector3(hw * 0.72f, tailY, -hl + 0.035f), Vector3(0.1f, 0.025f, 0.02f));
    // Slightly larger than the tail lamp and 0.005 further back, so the brake lamp encloses it and
    // hides it when lit.
    auto* brake = LampPair("Brake", L, s.brake, Vector3(hw * 0.72f, tailY, -hl + 0.03f), Vector3(0.11f, 0.03f, 0.02f));
    PointLight(brake->transform(), Vector3(0, tailY, -hl - 0.25f), Color(1, 0.1f, 0.05f, 1), 0.8f, 1.2f);
    // The brake pair and the signals start switched off; the other lamp sets are left active here.
    brake->SetActive(false);
    refs->backLights = {tail, brake};
    auto* roofSpots = LampPair("RoofSpots", L, s.spot, Vector3(hw * 0.35f, roofY + 0.02f, shape.cabinOffset + 0.1f), Vector3(0.03f, 0.02f, 0.02f));
    PointLight(roofSpots->transform(), Vector3(0, roofY, hl + 1.5f), Color(0.9f, 0.92f, 1, 1), 1.4f, 4);
    auto* fogSpots = LampPair("FogSpots", L, s.spot, Vector3(hw * 0.7f, G::sill + 0.03f, hl + 0.005f), Vector3(0.04f, 0.015f, 0.015f));
    PointLight(fogSpots->transform(), Vector3(0, 0.05f, hl + 0.6f), Color(1, 0.95f, 0.8f, 1), 1.0f, 2);
    refs->spotlights = {roofSpots, fogSpots};
    // Left is made first, so signals[0] is the left and signals[1] the right. Each holds a front
    // and a rear lamp that switch together.
    for (float side : {-1.0f, 1.0f}) {
        auto* sig = Child(side < 0 ? "SignalL" : "SignalR", L, Vector3::zero());
        Shape("Lamp", sig->transform(), s.box, s.signal, Vector3(side * hw * 0.96f, noseY, hl - 0.06f), Vector3(0.012f, 0.015f, 0.03f));
        Shape("Lamp", sig->transform(), s.box, s.signal, Vector3(side * hw * 0.96f, tailY, -hl + 0.06f), Vector3(0.012f, 0.015f, 0.03f));
        sig->SetActive(false);
        refs->signals.push_back(sig);
    }

    // Two exhausts (shift puff, nitro flame) on the same two pipe tips.
    for (uint8_t slot : {uint8_t(0), uint8_t(1)}) {
        // The slot serves as both type and id: 0 is the puff and 1 the nitro, which matches the
        // choice BuildExhaust makes by id.
        auto* mountGo = Child(slot ? "ExhaustNitro" : "ExhaustPuff", t, Vector3::zero());
        auto* mount = mountGo->AddComponent<Game::BuilderExhaust>();
        mount->type = slot;
        mount->id = slot;
        for (float side : {-1.0f, 1.0f}) {
            // The tip lies exactly at the rear end of the pipe below: that pipe is 0.04 long
            // around -hl + 0.005, so it ends at -hl - 0.015. Move both together. The yaw of 180
            // points the tip backwards.
            Vector3 tip(side * hw * 0.45f, G::sill + 0.02f, -hl - 0.015f);
            mount->points.push_back(Child("Tip", mountGo->transform(), tip, Vector3(0, 180, 0))->transform());
        }
    }
    for (float side : {-1.0f, 1.0f})
        Shape("Pipe", body, s.disc, s.trim, Vector3(side * hw * 0.45f, G::sill + 0.02f, -hl + 0.005f), Vector3(0.03f, 0.04f, 0.03f), Vector3(90, 0, 0));
    root.AddComponent<Game::EffectsBody>();
    BuildCabin(root, shape);
}

// The meshes are cached by id, so the spoke count matters only the first time an id is built,
// while the rim colour is applied on each call.
void BuildWheel(GameObject& root, uint8_t id, int spokes, Color rim) {
    struct WheelMeshes { MeshPtr tyre, rim; };
    static std::map<uint8_t, WheelMeshes> cache;
    auto it = cache.find(id);
    if (it == cache.end()) {
        WheelMeshes m;
        m.tyre = MeshBuilder::Cylinder(G::wheelRadius, G::wheelWidth, 20);
        MeshBuilder b;
        // Fewer than three spokes, zero and negative counts included, become three. Five spokes
        // stand 72 degrees apart.
        int n = spokes < 3 ? 3 : spokes;
        for (int i = 0; i < n; ++i) {
            b.SetTransform(Vector3::zero(), Quaternion::Euler(0, 360.0f * i / n, 0));
            // Each spoke runs from the hub's middle to 0.7 of the radius. The tyre is a solid
            // cylinder, so the spokes are 4 percent wider than it to show on both faces, and the
            // hub 6 percent to stand out from the spokes.
            b.AddBox(Vector3(G::wheelRadius * 0.35f, 0, 0), Vector3(G::wheelRadius * 0.7f, G::wheelWidth * 1.04f, G::wheelRadius * 0.14f));
        }
        // Clears the turn of the last spoke, which the builder would otherwise apply to the hub as
        // well.
        b.SetTransform(Vector3::zero());
        b.AddBox(Vector3::zero(), Vector3(G::wheelRadius * 0.3f, G::wheelWidth * 1.06f, G::wheelRadius * 0.3f));
        m.rim = b.Build("Rim");
        it = cache.emplace(id, m).first;
    }
    // The cylinders stand along y: lay them on the axle (x).
    auto* axle = Child("Axle", root.transform(), Vector3::zero(), Vector3(0, 0, 90));
    MeshRenderer::Attach(Child("Tyre", axle->transform(), Vector3::zero()), it->second.tyre, Shared().tyre);
    MeshRenderer::Attach(Child("Rim", axle->transform(), Vector3::zero()), it->second.rim, Lit(rim, 0.8f));
}

// Id 1 gives the nitro flame; each other id gives the puff. Neither plays on its own, so something
// must start the system.
void BuildExhaust(GameObject& root, uint8_t id) {
    auto* go = Child("Particles", root.transform(), Vector3::zero());
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    // In world space, particles already emitted stay where they are while the car drives on.
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->shape.shapeType = ParticleSystemShapeType::Cone;
    ps->shape.angle = 12;
    ps->shape.radius = 0.01f;
    if (id == 1) {
        // The nitro flame: short, bright and running while the button is held.
        ps->main.loop = true;
        ps->main.startLifetime = 0.12f;
        ps->main.startSpeed = 1.4f;
        ps->main.startSize = 0.05f;
        ps->main.startColor = Color(0.45f, 0.6f, 1, 0.9f);
        // At 160 a second and a life of 0.12 seconds, about 19 particles are alive at once, and at
        // speed 1.4 the flame reaches about 0.17.
        ps->emission.rateOverTime = 160;
        ps->renderer.material = Material::Create("Particles/Additive");
    } else {
        // The shift puff: one burst of grey smoke.
        ps->main.loop = false;
        ps->main.duration = 0.3f;
        ps->main.startLifetime = 0.45f;
        ps->main.startSpeed = 0.5f;
        ps->main.startSize = 0.06f;
        ps->main.startColor = Color(0.55f, 0.55f, 0.55f, 0.5f);
        // With no steady rate, the burst is the sole source of smoke, so each play gives one puff.
        ps->emission.rateOverTime = 0;
        ps->emission.bursts = {ParticleBurst{0, 8, 1, 1}};
        ps->renderer.material = Material::Create("Particles/Alpha Blended");
    }
    // A fixed seed per id, 12 for the nitro, makes the random pattern repeatable instead of new on
    // each run.
    ps->SetRandomSeed(11u + id);
}

void BuildLightSet(GameObject& root, uint8_t id) {
    // An underglow under the sills: a strip each side and a soft light on the road.
    auto mat = Glowing(Color(0.2f, 0.6f, 1, 1), Color(0.4f, 1.2f, 2.4f, 1));
    // The strips lie at a fixed 0.2 from the middle, whatever the body's width. Their upper faces
    // are 0.006 below the sill, so they do not cut into the body.
    for (float side : {-1.0f, 1.0f})
        Shape("Strip", root.transform(), Shared().box, mat, Vector3(side * 0.2f, G::sill - 0.01f, 0), Vector3(0.01f, 0.008f, 0.6f));
    PointLight(root.transform(), Vector3(0, 0.02f, 0), Color(0.3f, 0.6f, 1, 1), 0.6f, 0.9f);
    (void)id;
}

} // namespace Content::Cars

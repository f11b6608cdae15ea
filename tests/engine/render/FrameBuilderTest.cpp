// The renderer's front end, headless: what it culls, how it batches and orders, and which
// shader features it picks. Backends only draw what it describes.
#include "engine/render/FrameBuilder.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/sky/Sky.h"
#include "engine/sky/SkyCloudShadows.h"
#include "engine/sky/SkySunRays.h"
#include "engine/window/Screen.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

// Most tests here call the builder directly through Build() and read the description it leaves in
// frame. The visibility test goes through Graphics and whole frames instead, because it checks
// what the installed renderer writes back to the scene.
class FrameBuilderTest : public RoadvexTest::EngineTest {
protected:
    // The camera is created last, once the settings are back at their defaults, and keeps its
    // default pose. The positions in the tests below count on that pose: the origin, looking down
    // +z.
    void SetUp() override {
        EngineTest::SetUp();
        Screen::Reset();
        RenderSettings::Reset();
        QualitySettings::Reset();
        Graphics::UseNullDevice();
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
    }
    // The settings are static and outlive a test. Tests here change fog, scale, sun and shadows
    // without putting them back, so they are reset on the way out as well.
    void TearDown() override {
        EngineTest::TearDown();
        RenderSettings::Reset();
        QualitySettings::Reset();
    }
    // Boxes made without a mesh share the fixture's one mesh. The batching tests depend on this,
    // since two boxes can join a batch only when they have the same mesh.
    MeshRenderer* Box(Vector3 at, MaterialPtr m, MeshPtr mesh = nullptr) {
        auto* go = GameObject::Create("Box");
        go->transform()->SetPosition(at);
        return MeshRenderer::Attach(go, mesh ? mesh : box, std::move(m));
    }
    // Returns a reference into frame, which the next Build refills, so read what you need before
    // building again. The camera count is checked with EXPECT because gtest's ASSERT macros cannot
    // be used in a function that returns a value.
    const CameraView& Build() {
        builder.Build(frame, stats, true);
        EXPECT_EQ(frame.cameraCount, 1u);
        return frame.cameras[0];
    }
    Camera* camera = nullptr;
    MeshPtr box = MeshBuilder::Box();
    FrameBuilder builder;
    FrameDescription frame;
    RenderStats stats;
};

} // namespace

// The null renderer marks visibility as a window's renderer does: by layer and view frustum.
TEST_F(FrameBuilderTest, HeadlessVisibilityFollowsTheFrustumAndTheCullingMask) {
    camera->farClipPlane = 100;
    // Each row places one box. The straddling row shows that a box partly in view counts as
    // visible, so culling has to go by the extent of the box and not demand that it lies wholly
    // inside.
    struct Case {
        const char* name;
        Vector3 at;
        int layer;
        bool visible;
    } cases[] = {
        {"ahead", Vector3(0, 0, 10), 0, true},
        {"behind", Vector3(0, 0, -10), 0, false},
        {"far off to the side", Vector3(50, 0, 10), 0, false},
        {"beyond the far plane", Vector3(0, 0, 150), 0, false},
        {"straddling the left edge", Vector3(-10.6f, 0, 10), 0, true},
        {"on a layer the camera skips", Vector3(0, 0, 10), 3, false},
    };
    // Clears bit 3 and leaves the other layers on, so the last row differs from the first by
    // nothing but its layer.
    camera->cullingMask = ~(1 << 3);
    std::vector<MeshRenderer*> renderers;
    for (const auto& c : cases) {
        renderers.push_back(Box(c.at, Material::Create("Standard")));
        renderers.back()->gameObject()->SetLayer(c.layer);
    }
    // Has a material but no mesh, so there is nothing to draw, and it must be neither marked
    // visible nor counted.
    auto* meshless = GameObject::Create("Empty")->AddComponent<MeshRenderer>();
    meshless->SetSharedMaterial(Material::Create("Standard"));
    Graphics::Install();
    // Visibility is a result of drawing, so a frame has to run before isVisible() can be read, and
    // again after each change below.
    Frames(1);
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(renderers[i]->isVisible(), cases[i].visible) << cases[i].name;
    EXPECT_FALSE(meshless->isVisible());
    // Seven renderers exist, and two are drawn: the box straight ahead and the one straddling the
    // edge.
    EXPECT_EQ(Graphics::stats().renderersDrawn, 2);

    // Turned round, the camera sees what was behind it.
    camera->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    Frames(1);
    EXPECT_FALSE(renderers[0]->isVisible());
    EXPECT_TRUE(renderers[1]->isVisible());
    // With no camera drawing, the flag from the previous frame must be cleared and not simply left
    // standing.
    camera->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_FALSE(renderers[1]->isVisible()) << "no camera, nothing is seen";
}

// The nearest instance decides where a batch goes. Red is at 5, the grey box with its own mesh at
// 8, and the three shared greys start at 10, which gives the order red, other mesh, greys.
TEST_F(FrameBuilderTest, OpaqueSurfacesBatchByMeshAndMaterialNearestBatchFirst) {
    auto grey = Material::Create("Standard"), red = Material::Create("Standard");
    // Created out of depth order, so the near to far order checked below cannot come from the
    // order of creation.
    for (float z : {30.0f, 10.0f, 20.0f}) Box(Vector3(0, 0, z), grey);
    Box(Vector3(1, 0, 5), red);
    Box(Vector3(-1, 0, 8), grey, MeshBuilder::Box(Vector3(2, 2, 2)));
    const CameraView& v = Build();
    ASSERT_EQ(v.opaque.batches.size(), 3u);
    const DrawBatch& first = v.opaque.batches[0];
    EXPECT_EQ(first.material, red.get());
    EXPECT_NE(v.opaque.batches[1].mesh, box.get()) << "the other mesh is a batch of its own";
    const DrawBatch& greys = v.opaque.batches[2];
    EXPECT_EQ(greys.material, grey.get());
    ASSERT_EQ(greys.instanceCount, 3u);
    // Within the batch near to far, so depth testing rejects what is hidden early.
    for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(v.opaque.instances[greys.firstInstance + i].model[14], 10.0f * (i + 1));
    // All batches share one instance array and find their part of it through firstInstance and
    // instanceCount: 1 + 1 + 3 = 5.
    EXPECT_EQ(v.opaque.instances.size(), 5u);
}

// The three glass boxes share a mesh and a material and would batch if they were opaque. Blending
// depends on draw order, so each gets a batch of one: 30, 20, 10, and then the overlay at 5.
TEST_F(FrameBuilderTest, TransparentSurfacesDrawOneByOneByQueueThenBackToFront) {
    auto glass = Material::Create("Transparent");
    auto overlay = Material::Create("Transparent");
    overlay->SetRenderQueue(RenderQueue::Overlay);
    Box(Vector3(0, 0, 5), overlay);
    for (float z : {10.0f, 30.0f, 20.0f}) Box(Vector3(0, 0, z), glass);
    const CameraView& v = Build();
    EXPECT_TRUE(v.opaque.batches.empty());
    ASSERT_EQ(v.transparent.batches.size(), 4u);
    float expected[] = {30, 20, 10, 5};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(v.transparent.batches[i].instanceCount, 1u);
        // Element 14 of the matrix is the z of its translation, so it tells which box this batch
        // draws.
        EXPECT_FLOAT_EQ(v.transparent.instances[v.transparent.batches[i].firstInstance].model[14], expected[i]);
    }
    EXPECT_EQ(v.transparent.batches[3].material, overlay.get());
}

TEST_F(FrameBuilderTest, ShaderFeaturesFollowWhatTheSurfaceUses) {
    using namespace ShaderFeature;
    auto texture = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
    // All bits in want must be set and none of those in refuse. Bits in neither are left
    // unchecked, so a row names just the features it is about.
    struct Case {
        const char* name;
        const char* shader;
        float gloss, wetness;
        bool blockGloss, blockTexture, pointLight;
        int want, refuse;
    } cases[] = {
        {"matte standard", "Standard", 0, 0, false, false, false, High | Untextured, Glossy | PointLights},
        {"glossy from the material", "Standard", 0.5f, 0, false, false, false, High | Glossy, 0},
        {"glossy from a block", "Standard", 0, 0, true, false, false, Glossy, 0},
        {"wet road shines", "Road", 0, 1, false, false, false, Road | Glossy, 0},
        {"dry road is matte", "Road", 0, 0, false, false, false, Road, Glossy},
        {"texture from a block", "Unlit", 0, 0, false, true, false, Unlit, Untextured},
        {"lit surfaces take point lights", "Standard", 0, 0, false, false, true, PointLights, 0},
        {"unlit ones do not", "Unlit", 0, 0, false, false, true, Unlit, PointLights},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto mat = Material::Create(c.shader);
        mat->SetFloat("_Glossiness", c.gloss);
        mat->SetFloat("_Wetness", c.wetness);
        auto* r = Box(Vector3(0, 0, 10), mat);
        MaterialPropertyBlock block;
        if (c.blockGloss) block.SetFloat("_Glossiness", 1);
        if (c.blockTexture) block.SetTexture("_MainTex", texture);
        // In rows that set neither block flag this block is empty, and an empty block counts as
        // having none.
        r->SetPropertyBlock(block);
        GameObject* lamp = nullptr;
        if (c.pointLight) {
            lamp = GameObject::Create("Lamp");
            lamp->AddComponent<Light>()->type = LightType::Point;
        }
        const CameraView& v = Build();
        ASSERT_EQ(v.opaque.batches.size(), 1u);
        const DrawBatch& b = v.opaque.batches[0];
        // Compared with the whole mask, because a plain non-zero test would pass with just one of
        // several wanted bits set.
        EXPECT_EQ(b.features & c.want, c.want);
        EXPECT_EQ(b.features & c.refuse, 0);
        if (c.blockTexture) EXPECT_EQ(b.mainTexture, texture.get());
        // Removed at once, not at the end of a frame, because no frame runs in this loop. A
        // leftover box would break the check for a single batch, and a leftover lamp would light
        // the later rows.
        GameObject::DestroyImmediate(r->gameObject());
        if (lamp) GameObject::DestroyImmediate(lamp);
    }
}

// The camera looks down +z with a 60 degree view; the sky's look places the sun.
TEST_F(FrameBuilderTest, SunRaysComeOnlyWithTheComponentOnAndTheSunUpInFront) {
    // Static, so that the lambda below can read it without a capture. Each row rewrites it before
    // building.
    static SkyLook look;
    // The comma expression copies the look into out and then returns true.
    RenderSettings::skyLookSource = [](SkyLook& out) { return out = look, true; };
    // The rays do not stop exactly at the edge of the view: a sun 1.3 to the side for 1 ahead
    // still gives them, while 1 to the side for 0.1 ahead, a ratio of ten, does not.
    struct Case {
        const char* name;
        bool component, enabled;
        Vector3 sun;
        bool showSun, on;
    } cases[] = {
        {"up ahead", true, true, Vector3(0.1f, 0.2f, 1), true, true},
        {"just past the edge of the view", true, true, Vector3(1.3f, 0.2f, 1), true, true},
        {"no component", false, true, Vector3(0.1f, 0.2f, 1), true, false},
        {"switched off", true, false, Vector3(0.1f, 0.2f, 1), true, false},
        {"behind the camera", true, true, Vector3(0.1f, 0.2f, -1), true, false},
        {"far out to the side", true, true, Vector3(1, 0.2f, 0.1f), true, false},
        {"below the horizon", true, true, Vector3(0.1f, -0.2f, 1), true, false},
        {"the sky hides its sun", true, true, Vector3(0.1f, 0.2f, 1), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        look.sunDirection = c.sun;
        look.showSun = c.showSun;
        look.sunColor = Color(1, 0.8f, 0.6f, 1);
        // The camera lives through all the rows, so the component from the previous row has to go
        // first. Otherwise the row without a component would still find one.
        if (auto* old = camera->gameObject()->GetComponent<SkySunRays>()) Object::DestroyImmediate(old);
        if (c.component) camera->gameObject()->AddComponent<SkySunRays>()->SetEnabled(c.enabled);
        const SunRaysEffect& e = Build().sunRays;
        EXPECT_EQ(e.on, c.on);
        if (!e.on) continue;
        // The sun is a direction and the camera stands at the origin, so a point 1000 units along
        // that direction projects to where the sun appears in the viewport.
        Vector3 p = camera->WorldToViewportPoint(c.sun.normalized() * 1000.0f);
        EXPECT_NEAR(e.sun.x, p.x, 1e-3f);
        EXPECT_NEAR(e.sun.y, p.y, 1e-3f);
        // The look's sun has red 1 and blue 0.6, so a white or default colour would fail here.
        EXPECT_GT(e.color.r, e.color.b) << "the sun's colour";
    }
}

// What a warm-up builds: each surface in every combination of the switches that reach it.
TEST_F(FrameBuilderTest, ReachableVariantsCombineTheSwitchesEachSurfaceCanTake) {
    using namespace ShaderFeature;
    Box(Vector3(0, 0, 10), Material::Create("Road"));
    auto hidden = Box(Vector3(0, 0, -10), Material::Create("Standard"));  // behind the camera
    // Both inactive and out of view, yet its variants are still expected below, because a warm-up
    // must cover what may be switched on later.
    hidden->gameObject()->SetActive(false);
    Box(Vector3(0, 0, 10), Material::Create("Unlit"));
    ShaderReach reach;
    // Each pair names a shader and a property that may change at run time. Road takes wetness and
    // flash, 2 x 2 = 4 variants. Standard takes snow and flash, another 4. Unlit takes neither, so
    // its pair adds nothing and it stays at 1.
    reach.values = {{"Road", "_Wetness"}, {"Standard", "_snowAmount"}, {"Unlit", "_snowAmount"}};
    reach.litFeatures = Flash;
    auto v = FrameBuilder::Reachable(reach);
    // Matches the feature set exactly, so a variant with an extra bit does not stand in for the
    // one asked for.
    auto has = [&](int f) { return std::any_of(v.scene.begin(), v.scene.end(), [f](auto& s) { return s.features == f; }); };
    for (int f : {Road | High | Untextured, Road | High | Untextured | Glossy, Road | High | Untextured | Flash,
                  Road | High | Untextured | Glossy | Flash, High | Untextured, High | Untextured | Snow | Flash, Unlit | High | Untextured})
        EXPECT_TRUE(has(f)) << f;
    EXPECT_EQ(v.scene.size(), 9u) << "road 4, standard 4, unlit 1: nothing else";
    EXPECT_FALSE(has(Unlit | High | Untextured | Snow)) << "unlit surfaces take no snow";
    EXPECT_FALSE(v.sunRays);
    camera->gameObject()->AddComponent<SkySunRays>();
    // A texture a switch puts on the road is drawn with too, and only on the road.
    auto snow = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
    // The raw pointer is handed over, and the loop below compares against it, so snow must stay
    // alive until the end of the test.
    reach.mainTextures = {{"Road", snow.get()}};
    v = FrameBuilder::Reachable(reach);
    EXPECT_TRUE(v.sunRays);
    int snowy = 0;
    for (auto& s : v.scene) {
        if (s.mainTexture != snow.get()) continue;
        ++snowy;
        EXPECT_TRUE(s.features & Road);
        EXPECT_FALSE(s.features & Untextured);
    }
    // Wetness and flash combine on the textured road just as on the plain one, 2 x 2 = 4. None of
    // these carries Untextured, since they have a texture to sample.
    EXPECT_EQ(snowy, 4) << "dry and wet, with and without a flash";
}

TEST_F(FrameBuilderTest, ParticleSystemsComeFarFirstWithTheirBlendAndOneQuadEach) {
    auto make = [](float z, const char* shader) {
        auto* ps = GameObject::Create("Particles")->AddComponent<ParticleSystem>();
        ps->transform()->SetPosition(Vector3(0, 0, z));
        ps->renderer.material = Material::Create(shader);
        // The system must not start emitting by itself, so that Emit(5) leaves exactly five
        // particles and the vertex counts below hold.
        ps->main.playOnAwake = false;
        ps->Emit(5);
        return ps;
    };
    make(10, "Particles/Alpha Blended");
    make(40, "Particles/Additive");
    auto* hidden = make(20, "Particles/Additive");
    // Its renderer is off but its particles are still there. If it were described, there would be
    // three entries and 90 vertices.
    hidden->renderer.enabled = false;
    const CameraView& v = Build();
    ASSERT_EQ(v.billboards.size(), 2u);
    // The additive system at 40 was made after the one at 10, so coming first shows that distance
    // decides the order.
    EXPECT_TRUE(v.billboards[0].additive) << "the far system first";
    EXPECT_FALSE(v.billboards[1].additive);
    for (const auto& b : v.billboards) {
        EXPECT_EQ(b.billboards, 5);
        // Two triangles a quad make six vertices: 5 x 6 = 30 for one system. Both systems share
        // one vertex buffer, which therefore holds 60.
        EXPECT_EQ(b.vertexCount, 30u);
    }
    EXPECT_EQ(frame.billboardVertices.size(), 60u);
}

TEST_F(FrameBuilderTest, CamerasWithoutPixelsAreCountedButNotDescribed) {
    auto* second = GameObject::Create("Second")->AddComponent<Camera>();
    // A viewport of no width covers no pixels, however high it is. The first camera keeps the
    // whole 200 x 100 screen.
    second->rect = Rect(0.5f, 0.5f, 0, 0.5f);
    Screen::SetResolution(200, 100, false);
    builder.Build(frame, stats, true);
    EXPECT_EQ(stats.camerasDrawn, 2);
    ASSERT_EQ(frame.cameraCount, 1u);
    EXPECT_EQ(frame.width, 200);
    EXPECT_EQ(frame.cameras[0].width, 200);
    EXPECT_EQ(frame.cameras[0].height, 100);
    // TearDown does not reset the screen, so the changed resolution is put back here.
    Screen::Reset();
}

namespace {

// The sun shines down the view, from above and behind the camera's left.
Light* Sun(LightShadows type) {
    auto* l = GameObject::Create("Sun")->AddComponent<Light>();
    l->transform()->SetRotation(Quaternion::Euler(50, 30, 0));
    l->shadows = type;
    // A test that destroys this light sets RenderSettings::sun back to null before it builds
    // again, as the loop over the cases below does.
    RenderSettings::sun = l;
    return l;
}

// True only when all bits of f are set, which matters if f is made of more than one.
bool Has(int features, int f) { return (features & f) == f; }

} // namespace

TEST_F(FrameBuilderTest, TheSunsTypeAndTheLevelsShadowsDecideThePass) {
    using namespace ShaderFeature;
    // From the soft and hard rows, which do get a pass, each of the others takes away one thing.
    // Strength, distance and intensity count as much as the light's type and the level: if the
    // shadows could not be seen, the map is not drawn.
    struct Case {
        const char* name;
        bool sun;
        LightShadows type;
        ShadowQuality level;
        float distance, strength, intensity;
        bool pass, soft;
    } cases[] = {
        {"no sun", false, LightShadows::Soft, ShadowQuality::All, 16, 1, 1, false, false},
        {"a sun without shadows", true, LightShadows::None, ShadowQuality::All, 16, 1, 1, false, false},
        {"hard", true, LightShadows::Hard, ShadowQuality::All, 16, 1, 1, true, false},
        {"soft", true, LightShadows::Soft, ShadowQuality::All, 16, 1, 1, true, true},
        {"a hard-only level draws soft as hard", true, LightShadows::Soft, ShadowQuality::HardOnly, 16, 1, 1, true, false},
        {"a level without shadows", true, LightShadows::Soft, ShadowQuality::Disable, 16, 1, 1, false, false},
        {"no distance", true, LightShadows::Hard, ShadowQuality::All, 0, 1, 1, false, false},
        {"no strength", true, LightShadows::Hard, ShadowQuality::All, 16, 0, 1, false, false},
        {"a sun too faint to show them", true, LightShadows::Hard, ShadowQuality::All, 16, 1, 0.1f, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QualitySettings::SetShadows({c.level, 512, c.distance});
        Light* sun = c.sun ? Sun(c.type) : nullptr;
        if (sun) sun->shadowStrength = c.strength, sun->intensity = c.intensity;
        // This one box is both the caster and the receiver. At z 6 it lies within the distance of
        // 16, so it never is the reason for a missing pass.
        auto* receiver = Box(Vector3(0, -1, 6), Material::Create("Standard"));
        const CameraView& v = Build();
        ASSERT_EQ(v.opaque.batches.size(), 1u);
        int features = v.opaque.batches[0].features;
        // A resolution of 0 is how the description says there is no shadow pass. The caster list
        // and the receivers' shader features must agree with it, or a surface would sample a map
        // that was not drawn.
        EXPECT_EQ(v.shadow.resolution, c.pass ? 512 : 0);
        EXPECT_EQ(v.shadow.casters.batches.empty(), !c.pass);
        EXPECT_EQ(Has(features, Shadows), c.pass);
        EXPECT_EQ(Has(features, SoftShadows), c.soft);
        EXPECT_EQ(v.shadow.soft, c.soft);
        GameObject::DestroyImmediate(receiver->gameObject());
        if (sun) GameObject::DestroyImmediate(sun->gameObject());
        RenderSettings::sun = nullptr;
    }
}

TEST_F(FrameBuilderTest, OnlyLitOpaqueCastersNearTheViewGoIntoTheMap) {
    Light* sun = Sun(LightShadows::Hard);
    camera->farClipPlane = 300;
    QualitySettings::SetShadows({ShadowQuality::All, 1024, 16});
    auto standard = Material::Create("Standard");
    struct Case {
        const char* name;
        Vector3 at;
        const char* shader;
        bool casts;
    } cases[] = {
        {"near", Vector3(0, -1, 6), "Standard", true},
        {"the same mesh in another material", Vector3(1, -1, 8), "Road", true},
        {"beyond the shadow distance", Vector3(0, -1, 80), "Standard", false},
        {"off to the side", Vector3(120, -1, 10), "Standard", false},
        {"behind the camera, its shadow falling behind it", Vector3(0, -1, -4), "Standard", false},
        {"glass", Vector3(-1, -1, 7), "Transparent", false},
        {"unlit", Vector3(-2, -1, 7), "Unlit", false},
        {"left out by its renderer", Vector3(2, -1, 7), "Standard", false},
    };
    std::vector<MeshRenderer*> boxes;
    for (const auto& c : cases) boxes.push_back(Box(c.at, Material::Create(c.shader)));
    // Applies to the last row of the table, so the row left out by its renderer has to stay last.
    boxes.back()->castShadows = false;
    // High over the view towards the sun: the camera cannot see it, its shadow falls into view.
    Vector3 towardsSun = sun->transform()->forward() * -1.0f;
    // The light's forward is the way its rays travel, so minus forward points to the sun. Going 25
    // units that way from (0, 0, 16) puts the box at about (-8, 19, 2), far above the view, with
    // its shadow line running back through (0, 0, 16).
    auto* overhead = Box(Vector3(0, 0, 16) + towardsSun * 25, standard);

    const CameraView& v = Build();
    EXPECT_FALSE(overhead->isVisible());
    const ShadowPass& s = v.shadow;
    ASSERT_EQ(s.resolution, 1024);
    // Instances carry no name, so a caster is recognised by the translation in its matrix. The
    // squared limit of 1e-4 allows an error of 0.01 units, and no two rows share a position.
    auto casts = [&](Vector3 at) {
        for (const DrawInstance& i : s.casters.instances)
            if ((Vector3(i.model[12], i.model[13], i.model[14]) - at).sqrMagnitude() < 1e-4f) return true;
        return false;
    };
    for (const auto& c : cases) EXPECT_EQ(casts(c.at), c.casts) << c.name;
    EXPECT_TRUE(casts(overhead->transform()->position())) << "what casts into the view from outside it";
    // Only depth goes into the map, so the Standard and Road boxes can share a batch although
    // their materials differ. The three instances are those two and the one overhead.
    ASSERT_EQ(s.casters.batches.size(), 1u) << "one mesh, one batch, whatever the materials";
    EXPECT_EQ(s.casters.batches[0].instanceCount, 3u);
    // Every caster lies inside the light's box, the near one as well as the one over the view.
    for (const DrawInstance& i : s.casters.instances) {
        // The sun's rays are parallel, so the projection needs no divide by w and the result can
        // be held against the -1 to 1 range directly.
        Vector4 p = s.viewProjection * Vector4(i.model[12], i.model[13], i.model[14], 1);
        for (float axis : {p.x, p.y, p.z}) {
            EXPECT_GE(axis, -1.0f);
            EXPECT_LE(axis, 1.0f);
        }
    }
    // Lit receivers read the map only within the distance.
    for (const DrawBatch& b : v.opaque.batches) {
        if (b.features & ShaderFeature::Unlit) continue;
        // Each box was given a material of its own, so each batch here holds one instance and the
        // first one speaks for the whole batch.
        float z = v.opaque.instances[b.firstInstance].model[14];
        EXPECT_EQ(Has(b.features, ShaderFeature::Shadows), z < 16) << "a receiver at z " << z;
    }
}

// The level's distance is in the Showroom's units; a scene built smaller shortens it.
TEST_F(FrameBuilderTest, WithNothingWithinTheDistanceToReceiveThereIsNoShadowPass) {
    Sun(LightShadows::Soft);
    camera->farClipPlane = 300;
    QualitySettings::SetShadows({ShadowQuality::All, 1024, 64});
    Box(Vector3(0, -1, 30), Material::Create("Standard"));
    // The distance of 64 is divided by the scale. At scale 1 the box at 30 is inside it. At scale
    // 4 it shrinks to 16, nothing is left to receive a shadow, and the pass is dropped while the
    // box itself is still drawn.
    for (auto [scale, pass] : {std::pair{1.0f, true}, {4.0f, false}}) {
        RenderSettings::sceneScale = scale;
        const CameraView& v = Build();
        EXPECT_EQ(v.shadow.resolution, pass ? 1024 : 0) << scale;
        EXPECT_EQ(v.shadow.casters.batches.empty(), !pass) << scale;
        ASSERT_EQ(v.opaque.batches.size(), 1u);
        EXPECT_EQ(Has(v.opaque.batches[0].features, ShaderFeature::Shadows), pass) << scale;
    }
}

TEST_F(FrameBuilderTest, CloudShadowsComeFromTheCamerasEffectWhileTheSkyHasCloud) {
    auto* sky = GameObject::Create("Sky")->AddComponent<Sky>();
    // The sky brings its own sun. Its shadows are turned off so that the sun's shadow map plays no
    // part in this test.
    sky->sunLight()->shadows = LightShadows::None;
    auto* clouds = camera->gameObject()->AddComponent<SkyCloudShadows>();
    clouds->tileSize = 50;
    auto* lit = Box(Vector3(0, 0, 8), Material::Create("Standard"));
    // Shares every build with the lit box and must never take the cloud feature, whatever the row
    // says.
    Box(Vector3(2, 0, 9), Material::Create("Unlit"));
    struct Case {
        const char* name;
        bool enabled;
        float coverage, opacity, hour;
        bool shaded;
    } cases[] = {
        {"on under cloud", true, 0.6f, 1, 12, true},
        {"switched off", false, 0.6f, 1, 12, false},
        {"a clear sky", true, 0, 1, 12, false},
        {"clouds with no body", true, 0.6f, 0, 12, false},
        {"by moonlight", true, 0.6f, 1, 23, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clouds->SetEnabled(c.enabled);
        sky->Clouds.coverage = c.coverage;
        sky->Clouds.opacity = c.opacity;
        sky->Cycle.hour = c.hour;
        // The fields above are plain values, so the sky is refreshed before the build reads it.
        sky->Refresh();
        const CameraView& v = Build();
        EXPECT_EQ(v.cloudShadows, c.shaded);
        for (const DrawBatch& b : v.opaque.batches) {
            bool unlit = b.features & ShaderFeature::Unlit;
            EXPECT_EQ(Has(b.features, ShaderFeature::CloudShadows), c.shaded && !unlit);
        }
        if (!c.shaded) continue;
        EXPECT_FLOAT_EQ(v.clouds.coverage, c.coverage);
        EXPECT_FLOAT_EQ(v.clouds.tileSize, 50);
        EXPECT_FLOAT_EQ(v.clouds.darkness, clouds->darkness);
    }
    // The tile is in the Showroom's units: a scene built four times smaller gets clouds a quarter the size.
    RenderSettings::sceneScale = 4;
    // The last row left the hour at 23, when there are no cloud shadows. Its coverage, opacity and
    // enabled component still serve, so the hour is all that goes back. The tile is then 50 / 4 =
    // 12.5.
    sky->Cycle.hour = 12;
    sky->Refresh();
    EXPECT_FLOAT_EQ(Build().clouds.tileSize, 12.5f);
    (void)lit;
}

// The weather sets one density for every scene; a scene built smaller thickens it by its scale.
TEST_F(FrameBuilderTest, FogDensityIsTheSettingTimesTheScenesScaleAndNoneWithFogOff) {
    // Fog is still off at this point, so the first build must give 0 in spite of the density.
    RenderSettings::fogDensity = 0.008f;
    builder.Build(frame, stats, true);
    EXPECT_EQ(frame.lighting.fogDensity, 0.0f);
    RenderSettings::fog = true;
    builder.Build(frame, stats, true);
    EXPECT_FLOAT_EQ(frame.lighting.fogDensity, 0.008f);
    RenderSettings::sceneScale = 4;
    builder.Build(frame, stats, true);
    EXPECT_FLOAT_EQ(frame.lighting.fogDensity, 0.032f);
    // A negative density comes out as 0, not as -1 x 4 = -4, which would make fog grow thinner
    // than none with distance.
    RenderSettings::fogDensity = -1;
    builder.Build(frame, stats, true);
    EXPECT_EQ(frame.lighting.fogDensity, 0.0f);
}

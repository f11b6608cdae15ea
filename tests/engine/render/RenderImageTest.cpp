// Small scenes, one look each, checked against values worked out by hand (within a tolerance:
// rasterisers differ in the last bit).
#include "GLTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"

using namespace Engine;

namespace {

// Ambient light and background are black, so any light in a picture comes from what the test
// itself put into the scene.
class RenderImageTest : public RoadvexTest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        // A skip in the base SetUp returns from that function only. Without this check the scene
        // would be set up although no window was opened.
        if (IsSkipped()) return;
        RenderSettings::ambientLight = Color::black();
        auto* go = GameObject::Create("Camera");
        camera = go->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::black();
        camera->farClipPlane = 500;
    }
    // A cube facing the camera, `distance` ahead, filling the middle of the view.
    MeshRenderer* Cube(float distance, MaterialPtr m, float size = 0) {
        // The default edge is half the distance, so the cube looks the same size however far away
        // it is. At 50 the edge is 25 and the front face stands at 37.5. Tests that move the cube
        // afterwards pass a size of their own.
        auto* go = GameObject::Create("Cube");
        go->transform()->SetPosition(Vector3(0, 0, distance));
        go->transform()->SetLocalScale(Vector3::one() * (size > 0 ? size : distance * 0.5f));
        return MeshRenderer::Attach(go, MeshBuilder::Box(), std::move(m));
    }
    // Colours are given as 0 to 1 and compared as 0 to 255, so the default tolerance is about 1.5
    // percent of the range. Alpha is not compared.
    static void ExpectColor(const RoadvexTest::Pixels& p, int x, int y, Color c, int tolerance = 4) {
        const uint8_t* px = p.At(x, y);
        EXPECT_NEAR(px[0], c.r * 255, tolerance) << "red at " << x << "," << y;
        EXPECT_NEAR(px[1], c.g * 255, tolerance) << "green at " << x << "," << y;
        EXPECT_NEAR(px[2], c.b * 255, tolerance) << "blue at " << x << "," << y;
    }
    Camera* camera = nullptr;
};

TEST_F(RenderImageTest, ExponentialFogBlendsTowardsTheFogColourWithDistance) {
    auto white = Material::Create("Unlit");
    Cube(50, white);
    RenderSettings::fog = true;
    RenderSettings::fogColor = Color(1, 0, 0, 1);
    struct Case {
        FogMode mode;
        float density;
    } cases[] = {{FogMode::Exponential, 0.0f}, {FogMode::Exponential, 0.02f}, {FogMode::ExponentialSquared, 0.02f}};
    for (const auto& c : cases) {
        RenderSettings::fogMode = c.mode;
        RenderSettings::fogDensity = c.density;
        // The front face is 50 - 12.5 ahead; the centre pixel sees it head on.
        float d = 37.5f * c.density;
        // At density 0.02, d is 0.75, so f is about 0.47 for exponential fog and 0.57 for squared.
        // White mixed with red fog keeps red at 1 and leaves green and blue at f, about 120 and
        // 145 of 255. Density 0 gives f = 1, plain white.
        float f = c.mode == FogMode::Exponential ? std::exp(-d) : std::exp(-d * d);
        ExpectColor(Render(), width / 2, height / 2, Color(1, f, f, 1));
    }
    // The density is still 0.02 here, so the switch alone has to turn the fog off.
    RenderSettings::fog = false;
    ExpectColor(Render(), width / 2, height / 2, Color::white());
}

TEST_F(RenderImageTest, EmissionAddsToLightingAndPropertyBlocksOverrideOneRenderer) {
    auto mat = Material::Create("Standard");
    mat->SetMainColor(Color::black());
    mat->SetColor("_EmissionColor", Color(0.2f, 0.6f, 0.1f, 1));
    auto* left = Cube(10, mat, 2);
    left->transform()->SetPosition(Vector3(-2.5f, 0, 10));
    auto* right = Cube(10, mat, 2);
    right->transform()->SetPosition(Vector3(2.5f, 0, 10));
    MaterialPropertyBlock block;
    block.SetColor("_EmissionColor", Color(0.9f, 0.1f, 0.5f, 1));
    right->SetPropertyBlock(block);

    auto img = Render();
    img.Save("emission.png");
    int y = height / 2;
    // The front faces are 9 ahead and reach from 1.5 to 3.5 sideways, about 17 to 40 pixels from
    // the middle, so 33 pixels lands on them.
    ExpectColor(img, width / 2 - 33, y, Color(0.2f, 0.6f, 0.1f, 1));
    ExpectColor(img, width / 2 + 33, y, Color(0.9f, 0.1f, 0.5f, 1));
    EXPECT_EQ(mat->GetColor("_EmissionColor").r, 0.2f);  // the block left the shared material alone

    // A directional light adds its diffuse term on top of the emission.
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->transform()->SetRotation(Quaternion::LookRotation(Vector3(0, 0, 1)));
    mat->SetMainColor(Color(0.5f, 0.5f, 0.5f, 1));
    sun->intensity = 0.5f;
    // The light meets the front face head on: 0.5 colour x 0.5 intensity = 0.25, added to the
    // emission of 0.2, 0.6 and 0.1.
    ExpectColor(Render(), width / 2 - 33, y, Color(0.45f, 0.85f, 0.35f, 1));
}

TEST_F(RenderImageTest, LightmapReplacesRealtimeLightAndFollowsScaleOffset) {
    auto lm = Texture2D::Create(4, 1, TextureFormat::RGBA32, false);
    // Point sampling keeps the step between the dark and the bright half sharp, so the sampled
    // pixels hold the exact texel values.
    lm->filterMode = FilterMode::Point;
    lm->wrapMode = TextureWrapMode::Clamp;
    for (int x = 0; x < 4; ++x) lm->SetPixel(x, 0, x < 2 ? Color(0.1f, 0.1f, 0.1f, 1) : Color(0.4f, 0.3f, 0.2f, 1));
    lm->Apply();
    LightmapSettings::lightmaps = {{lm}};
    // At full strength this light alone would turn the wall white, so the darker values below show
    // that the lightmap replaces it and is not added to it.
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->transform()->SetRotation(Quaternion::LookRotation(Vector3(0, 0, 1)));

    auto* go = GameObject::Create("Wall");
    go->transform()->SetPosition(Vector3(0, 0, 5));
    // At 5 ahead the view is about 7.7 wide and 5.8 high, so the 8 x 8 wall fills it, and the
    // quarter points of the picture fall well inside the lightmap's two halves.
    auto* wall = MeshRenderer::Attach(go, MeshBuilder::Quad(8, 8), Material::Create("Standard"));
    wall->lightmapIndex = 0;
    int y = height / 2;
    auto img = Render();
    // Lightmaps hold half the light (x2 on sampling): left half 0.2, right half 0.8/0.6/0.4.
    ExpectColor(img, width / 4, y, Color(0.2f, 0.2f, 0.2f, 1));
    ExpectColor(img, width * 3 / 4, y, Color(0.8f, 0.6f, 0.4f, 1));

    // The first two numbers scale and the last two shift: u becomes 0.5 u + 0.5. The left quarter
    // point, at u of about 0.26, now reads 0.63, which is in the bright half.
    wall->lightmapScaleOffset = Vector4(0.5f, 1, 0.5f, 0);  // the wall uses the right half only
    img = Render();
    ExpectColor(img, width / 4, y, Color(0.8f, 0.6f, 0.4f, 1));

    wall->lightmapIndex = 3;  // past the array: lit in real time, no crash
    ExpectColor(Render(), width / 2, y, Color::white());
    // The fixture does not clear the lightmaps, and they are static, so the test does it.
    LightmapSettings::lightmaps.clear();
}

TEST_F(RenderImageTest, ParticlesDrawWhereTheyAreAndMoveWhenWritten) {
    auto* go = GameObject::Create("Sparks");
    auto* ps = go->AddComponent<ParticleSystem>();
    // The system emits nothing by itself, so the picture holds just the particle written by hand.
    ps->main.playOnAwake = false;
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->renderer.material = Material::Create("Particles/Additive");
    Particle p;
    p.position = Vector3(-2, 0, 10);
    p.startSize = 1.5f;
    p.remainingLifetime = p.startLifetime = 10;
    ps->SetParticles({p});
    auto img = Render();
    Vector3 at = camera->WorldToScreenPoint(p.position);
    // Screen points count y from the bottom and the picture's rows run from the top, so y is
    // turned over.
    int px = static_cast<int>(at.x), py = height - 1 - static_cast<int>(at.y);
    EXPECT_GT(img.At(px, py)[0], 200);
    // The mirrored column must be dark, which shows that the particle is drawn in its place and
    // does not light the whole view.
    EXPECT_LT(img.At(width - px, py)[0], 5);

    std::vector<Particle> all;
    ps->GetParticles(all);
    all[0].position.x = 2;
    // GetParticles fills a separate list, so moving a particle in it changes the picture only once
    // the list is written back.
    ps->SetParticles(all);
    img = Render();
    Vector3 moved = camera->WorldToScreenPoint(all[0].position);
    int mx = static_cast<int>(moved.x);
    EXPECT_LT(img.At(px, py)[0], 5);
    EXPECT_GT(img.At(mx, py)[0], 200);

    // Alpha-blended particles cover the background with their own colour.
    ps->renderer.material = Material::Create("Particles/Alpha Blended");
    // A plain white texture leaves the particle's alpha at its start colour's 0.5 over the whole
    // quad. Half blue over the red background then gives (0.5, 0, 0.5).
    ps->renderer.material->SetMainTexture(Texture2D::whiteTexture());
    all[0].startColor = Color(0, 0, 1, 0.5f);
    ps->SetParticles(all);
    camera->backgroundColor = Color(1, 0, 0, 1);
    ExpectColor(Render(), mx, py, Color(0.5f, 0, 0.5f, 1));
}

TEST_F(RenderImageTest, TwoDLayerDrawsQuadsClipsThemAndDrawsText) {
    SpriteBatch::DrawRect(Rect(10, 10, 40, 20), Color(0, 1, 0, 1));
    SpriteBatch::PushClip(Rect(100, 0, 20, 20));
    // Covers x 90 to 150 and y 0 to 60, of which the clip leaves x 100 to 120 and y 0 to 20. The
    // point (140, 40) checked below is inside the rectangle but outside the clip, so it must stay
    // black.
    SpriteBatch::DrawRect(Rect(90, 0, 60, 60), Color(0, 0, 1, 1));
    SpriteBatch::PopClip();
    auto font = Font::Default(24);
    ASSERT_TRUE(font);
    SpriteBatch::DrawText(*font, "Roadvex", Vector2(10, 60), Color::white());
    auto img = Render();
    img.Save("ui.png");
    ExpectColor(img, 30, 20, Color(0, 1, 0, 1));      // top-left origin
    ExpectColor(img, 110, 10, Color(0, 0, 1, 1));     // inside the clip
    ExpectColor(img, 140, 40, Color::black());        // clipped away
    // Counts bright pixels in the band where the text should be. The exact shapes differ between
    // rasterisers, so enough lit pixels will do.
    int lit = 0;
    for (int y = 60; y < 90; ++y)
        for (int x = 10; x < 10 + static_cast<int>(font->MeasureWidth("Roadvex")); ++x) lit += img.At(x, y)[0] > 128;
    EXPECT_GT(lit, 40);
    EXPECT_EQ(SpriteBatch::QuadCount(), 0u);  // a frame's quads are drawn once
}

TEST_F(RenderImageTest, CamerasDrawInDepthOrderIntoTheirViewportsAndHonourCullingMasks) {
    auto red = Material::Create("Unlit");
    red->SetMainColor(Color(1, 0, 0, 1));
    auto* cube = Cube(10, red);
    cube->gameObject()->SetLayer(5);
    auto* second = GameObject::Create("Inset")->AddComponent<Camera>();
    second->rect = Rect(0.5f, 0, 0.5f, 1);
    second->depth = 1;
    second->clearFlags = CameraClearFlags::SolidColor;
    second->backgroundColor = Color(0, 0, 1, 1);
    second->cullingMask = ~(1 << 5);
    auto img = Render();
    // The cube's front face is 7.5 ahead and reaches about 35 pixels to either side of column 80,
    // so column 40 shows the first camera's background.
    ExpectColor(img, width / 4, height / 2, Color::black());      // left: first camera, cube off-centre edge
    ExpectColor(img, width * 3 / 4, height / 2, Color(0, 0, 1, 1));  // right: the inset hides layer 5
    // The inset's centre is column 120. The cube is there as soon as layer 5 is let through, drawn
    // over the inset's own blue.
    second->cullingMask = ~0;
    ExpectColor(Render(), width * 3 / 4, height / 2, Color(1, 0, 0, 1));
}

// Headless runs cull through the same front end: the null renderer marks the same renderers visible.
TEST_F(RenderImageTest, TheNullRendererSeesWhatTheWindowSees) {
    auto m = Material::Create("Standard");
    std::vector<MeshRenderer*> cubes;
    // The far clip plane is at 500, so the cube at 600 is out. At depth 10 the view reaches about
    // 7.7 to each side, so the one at -7 is near the edge but still seen.
    for (Vector3 at : {Vector3(0, 0, 10), Vector3(0, 0, -10), Vector3(40, 0, 10), Vector3(0, 0, 600), Vector3(-7, 0, 10)}) {
        cubes.push_back(Cube(10, m, 1));
        cubes.back()->transform()->SetPosition(at);
    }
    Render();
    std::vector<bool> inWindow;
    for (auto* c : cubes) inWindow.push_back(c->isVisible());
    EXPECT_EQ(inWindow, (std::vector<bool>{true, false, false, false, true}));
    // Read before the device is changed, since the next frame replaces these counts.
    int drawn = Graphics::stats().renderersDrawn;
    Graphics::UseNullDevice();
    Graphics::RenderFrame();
    std::vector<bool> headless;
    for (auto* c : cubes) headless.push_back(c->isVisible());
    EXPECT_EQ(headless, inWindow);
    EXPECT_EQ(Graphics::stats().renderersDrawn, drawn);
}

TEST_F(RenderImageTest, WorldSpritesDrawTheirRegionAtTheirSizeAroundThePivot) {
    auto tex = Texture2D::Create(2, 1, TextureFormat::RGBA32, false);
    tex->filterMode = FilterMode::Point;
    tex->SetPixel(0, 0, Color(1, 0, 0, 1));
    // Blue with no alpha: if the transparency were ignored, blue would show up where black is
    // expected.
    tex->SetPixel(1, 0, Color(0, 0, 1, 0));  // transparent
    tex->Apply();
    auto sprite = std::make_shared<UI::Sprite>();
    sprite->texture = tex;
    sprite->region = Rect(0, 0, 2, 1);
    sprite->pixelsPerUnit = 1;  // 2 x 1 units
    // A pivot of 0 across puts the object's position on the left edge, so the sprite covers x 0 to
    // 2: red up to 1 and see-through beyond. The samples at 0.5, 1.5 and -0.5 take one point from
    // each part and one from outside.
    sprite->pivot = Vector2(0, 0.5f);
    auto* go = GameObject::Create("Sign");
    go->transform()->SetPosition(Vector3(0, 0, 5));
    go->AddComponent<SpriteRenderer>()->sprite = sprite;
    auto img = Render();
    Vector3 left = camera->WorldToScreenPoint(Vector3(0.5f, 0, 5));
    Vector3 right = camera->WorldToScreenPoint(Vector3(1.5f, 0, 5));
    Vector3 before = camera->WorldToScreenPoint(Vector3(-0.5f, 0, 5));
    int y = height / 2;
    ExpectColor(img, static_cast<int>(left.x), y, Color(1, 0, 0, 1));
    ExpectColor(img, static_cast<int>(right.x), y, Color::black());   // see-through half
    ExpectColor(img, static_cast<int>(before.x), y, Color::black());  // the pivot is the left edge
}

TEST_F(RenderImageTest, WeatherValuesOfTheSkyVisiblyChangeThePicture) {
    camera->clearFlags = CameraClearFlags::Skybox;
    // Tilts the camera up by 20 degrees, so that more of the picture is sky.
    camera->transform()->SetRotation(Quaternion::Euler(-20, 0, 0));
    auto* sky = GameObject::Create("Sky")->AddComponent<Sky>();
    sky->Cycle.hour = 15;
    sky->Clouds.coverage = 0.4f;
    sky->Refresh();
    auto base = Render();
    base.Save("sky.png");
    struct Case {
        const char* what;
        void (*change)(Sky&);
    } cases[] = {
        {"cloud coverage", [](Sky& s) { s.Clouds.coverage = 0.95f; }},
        {"cloud opacity", [](Sky& s) { s.Clouds.opacity = 0; }},
        {"cloud brightness", [](Sky& s) { s.Clouds.brightness = 0.3f; }},
        {"fogginess", [](Sky& s) { s.Atmosphere.fogginess = 0.9f; }},
        {"brightness", [](Sky& s) { s.Atmosphere.brightness = 0.4f; }},
        {"rayleigh", [](Sky& s) { s.Atmosphere.rayleighMultiplier = 5; }},
        {"contrast", [](Sky& s) { s.Atmosphere.contrast = 2; }},
        {"hour", [](Sky& s) { s.Cycle.hour = 19.5f; }},
    };
    for (const auto& c : cases) {
        // Each row starts from the same sky. The values are copied, changed, drawn and put back,
        // with a refresh after both the change and the restoring, so every difference against base
        // comes from one value.
        auto clouds = sky->Clouds;
        auto atmo = sky->Atmosphere;
        auto cycle = sky->Cycle;
        c.change(*sky);
        sky->Refresh();
        EXPECT_GT(Render().Diff(base), 2.0f) << c.what;
        sky->Clouds = clouds, sky->Atmosphere = atmo, sky->Cycle = cycle;
        sky->Refresh();
    }
    // The limit is far lower than the 2.0 used above, as it only has to show that the picture
    // changes at all.
    sky->billboardClouds()->SetActive(false);
    EXPECT_EQ(Render().Diff(base) > 0.01f, true) << "hiding the billboard clouds changes nothing";
}

} // namespace

namespace {

class ReflectionImageTest : public RoadvexTest::GLTest {};

TEST_F(ReflectionImageTest, GlossySurfacesReflectTheCustomCubeMapScaledByItsIntensity) {
    RenderSettings::ambientLight = Color::black();
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color::black();
    auto mat = Material::Create("Standard");
    // With black colour, background and ambient light, green in the picture can come from the
    // reflection alone.
    mat->SetMainColor(Color::black());
    mat->SetFloat("_Glossiness", 1);
    auto* go = GameObject::Create("Mirror");
    go->transform()->SetPosition(Vector3(0, 0, 4));
    MeshRenderer::Attach(go, MeshBuilder::Quad(6, 6), mat);
    RenderSettings::defaultReflectionMode = DefaultReflectionMode::Custom;
    // The same green everywhere makes the reflection independent of the angle it is seen from.
    RenderSettings::customReflection = Cubemap::Gradient(Color(0, 1, 0, 1), Color(0, 1, 0, 1), Color(0, 1, 0, 1), 4);
    RenderSettings::reflectionIntensity = 1;
    auto full = Render();
    // Points into full, which must therefore outlive the last comparison in this test.
    const uint8_t* c = full.At(width / 2, height / 2);
    EXPECT_GT(c[1], 40);  // green from the cube map
    EXPECT_LT(c[0], 10);
    RenderSettings::reflectionIntensity = 0;
    EXPECT_LT(Render().At(width / 2, height / 2)[1], c[1] / 4);
}

// The shader is picked from what a surface uses: gloss that only a wet road or a property block
// gives, and a texture that only a property block gives, must still reach the picture.
TEST_F(ReflectionImageTest, ShaderChoiceFollowsWetnessBlocksAndTextures) {
    RenderSettings::ambientLight = Color::black();
    RenderSettings::defaultReflectionMode = DefaultReflectionMode::Custom;
    RenderSettings::customReflection = Cubemap::Gradient(Color(0, 1, 0, 1), Color(0, 1, 0, 1), Color(0, 1, 0, 1), 4);
    RenderSettings::reflectionIntensity = 1;
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color::black();
    auto red = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
    red->Fill(Color(1, 0, 0, 1));
    red->Apply();
    struct Case {
        const char* name;
        const char* shader;
        float gloss, wetness;
        bool blockGloss, blockTexture, materialTexture;
        int minRed, minGreen;  // at the centre, out of 255
    } cases[] = {
        {"wet matte road reflects", "Road", 0, 1, false, false, false, 0, 40},
        {"gloss from a block reflects", "Standard", 0, 0, true, false, false, 0, 40},
        {"texture from a block is drawn", "Unlit", 0, 0, false, true, false, 200, 0},
        {"material texture is drawn", "Unlit", 0, 0, false, false, true, 200, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto mat = Material::Create(c.shader);
        // The texture is multiplied by the main colour, so rows that expect red need white here.
        // Rows that expect a reflection use black, so that green can come only from the cube map.
        mat->SetMainColor(c.minRed ? Color::white() : Color::black());
        mat->SetFloat("_Glossiness", c.gloss);
        mat->SetFloat("_Wetness", c.wetness);
        if (c.materialTexture) mat->SetMainTexture(red);
        auto* go = GameObject::Create("Surface");
        go->transform()->SetPosition(Vector3(0, 0, 4));
        auto* r = MeshRenderer::Attach(go, MeshBuilder::Quad(6, 6), mat);
        MaterialPropertyBlock block;
        if (c.blockGloss) block.SetFloat("_Glossiness", 1);
        if (c.blockTexture) block.SetTexture("_MainTex", red);
        r->SetPropertyBlock(block);
        auto img = Render();
        const uint8_t* px = img.At(width / 2, height / 2);
        EXPECT_GE(px[0], c.minRed);
        EXPECT_GE(px[1], c.minGreen);
        // A white surface without its texture would also pass the check for red. Asking for almost
        // no green rules that out.
        if (c.minRed) EXPECT_LT(px[1], 10);
        // Removed at once, or the next row's quad would stand in exactly the same place.
        GameObject::DestroyImmediate(go);
    }
}

TEST_F(ReflectionImageTest, WithoutASkySystemTheSkyboxMaterialTintsTheDome) {
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::Skybox;
    auto plain = Render();
    RenderSettings::skybox = Material::Create("Skybox");
    RenderSettings::skybox->SetColor("_Tint", Color(1, 0.2f, 0.2f, 1));
    auto tinted = Render();
    // Row 10 is near the top of the picture, well above the horizon, so it samples the dome's sky.
    const uint8_t* a = plain.At(width / 2, 10);
    const uint8_t* b = tinted.At(width / 2, 10);
    EXPECT_GT(a[2], a[0]);  // blue sky
    // The tint keeps a fifth of the blue, so falling below half leaves room for differences in
    // tone.
    EXPECT_LT(b[2], a[2] / 2);
}

} // namespace

#include "GLTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;
using RoadvexTest::Pixels;

namespace {

// A windscreen filling the view in front of a black wall, at 320x240. The weather values are the
// ones the cockpit writes; what they look like is read back from the frame.
class WindscreenImageTest : public RoadvexTest::GLTest {
protected:
    WindscreenImageTest() { width = 320, height = 240; }
    struct Look {
        float rain = 0, snow = 0, mist = 0, wiper = 0;
    };
    Pixels Shot(const Look& look) {
        Runtime::Reset();
        auto* camGo = GameObject::Create("Camera");
        auto* cam = camGo->AddComponent<Camera>();
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->backgroundColor = Color::black();
        cam->fieldOfView = 60;
        camGo->SetTag("MainCamera");
        auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
        sun->type = LightType::Directional;
        sun->transform()->SetEulerAngles(Vector3(50, 30, 0));
        auto wall = Material::Create("Unlit");
        wall->SetMainColor(Color::black());
        auto* wallGo = GameObject::Create("Wall");
        wallGo->transform()->SetPosition(Vector3(0, 0, 10));
        wallGo->transform()->SetLocalScale(Vector3(30, 30, 1));
        MeshRenderer::Attach(wallGo, MeshBuilder::Quad(1, 1), wall);
        // Both faces, so the winding the camera sees does not matter; UVs 0..1 from the bottom left.
        MeshBuilder mb;
        const float hw = 0.62f, hh = 0.46f;
        uint32_t a = mb.AddVertex({-hw, -hh, 1}, {0, 0, -1}, {0, 0});
        uint32_t b = mb.AddVertex({hw, -hh, 1}, {0, 0, -1}, {1, 0});
        uint32_t c = mb.AddVertex({hw, hh, 1}, {0, 0, -1}, {1, 1});
        uint32_t d = mb.AddVertex({-hw, hh, 1}, {0, 0, -1}, {0, 1});
        mb.AddTriangle(a, b, c), mb.AddTriangle(a, c, d), mb.AddTriangle(a, c, b), mb.AddTriangle(a, d, c);
        auto glass = Material::Create("Windscreen");
        glass->SetMainColor(Color(0.75f, 0.85f, 0.95f, 0.06f));
        glass->SetFloat("_TotalAmount", look.rain);
        glass->SetFloat("_SnowAmount", look.snow);
        glass->SetFloat("_Fog", look.mist);
        glass->SetFloat("_Wiper", look.wiper);
        MeshRenderer::Attach(GameObject::Create("Glass"), mb.Build("Glass"), glass);
        Frames(1);
        return Render();
    }
    // Share of the pixels in a patch brighter than `level`.
    static float Lit(const Pixels& p, int x0, int y0, int x1, int y1, int level) {
        int n = 0, on = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++n) on += p.At(x, y)[1] > level;
        return n ? float(on) / n : 0;
    }
};

TEST_F(WindscreenImageTest, RainSnowMistAndTheWipedArcShowOnTheGlass) {
    auto clear = Shot({});
    auto rain = Shot({.rain = 1});
    auto wiped = Shot({.rain = 1, .wiper = 1});
    auto snow = Shot({.snow = 1});
    auto mist = Shot({.mist = 1});
    // Clear glass barely tints the black wall.
    EXPECT_LT(clear.Mean(), 25);
    // Rain: drops and streaks, spots of light on the dark, not a sheet.
    // The glass covers x 32..288, y 24..216 of the frame.
    float spots = Lit(rain, 32, 24, 288, 216, 60);
    EXPECT_GT(spots, 0.03f);
    EXPECT_LT(spots, 0.6f);
    // The wiped arc above the bottom centre is cleaner than the same place unwiped; the top
    // corners, outside the arc, stay as wet.
    EXPECT_LT(wiped.Mean(122, 120, 198, 158), rain.Mean(122, 120, 198, 158) - 3);
    EXPECT_NEAR(wiped.Mean(36, 28, 76, 58), rain.Mean(36, 28, 76, 58), 2);
    // Snow packs at the edges more than in the middle.
    EXPECT_GT(snow.Mean(33, 101, 45, 139), snow.Mean(140, 101, 180, 139) + 30);
    // Mist is an even grey sheet.
    EXPECT_GT(mist.Mean(), clear.Mean() + 40);
    EXPECT_GT(Lit(mist, 32, 24, 288, 216, 60), 0.95f);
}

} // namespace

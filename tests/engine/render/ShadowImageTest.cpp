// The sun's shadows and the clouds' on the Showroom at 640x360, 13:00, clear: patch values
// recorded from the looked-at frames, each with its tolerance.
#include "GLTestSupport.h"

#include "content/scenes/ShowroomScene.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/sky/SkyCloudShadows.h"

using namespace Engine;

namespace {

class ShadowImageTest : public RoadvexTest::GLTest {
protected:
    ShadowImageTest() { width = 640, height = 360; }
    void SetUp() override {
        GLTest::SetUp();
        if (IsSkipped()) return;
        Content::BuildShowroom({.hour = 13, .weather = Game::WeatherType::Sunny, .variation = 0});
        Frames(240);
        sky = Sky::instance();
        ASSERT_TRUE(sky);
    }
    RoadvexTest::Pixels Shot(LightShadows type) {
        sky->sunLight()->shadows = type;
        return Render();
    }
    Sky* sky = nullptr;
};

// The road behind the red car, where its shadow falls.
float BesideTheCar(const RoadvexTest::Pixels& img) { return img.Mean(360, 245, 420, 256); }

// How many rows the shadow's far edge takes to go from 20 % to 80 % of the way from shadow to
// road, over a few columns behind the car.
float EdgeWidth(const RoadvexTest::Pixels& img, float shadow, float lit) {
    float lo = shadow + 0.2f * (lit - shadow), hi = shadow + 0.8f * (lit - shadow);
    int rows = 0, columns = 0;
    for (int x = 370; x <= 420; x += 5, ++columns)
        for (int y = 250; y < 280; ++y) {
            float v = img.Mean(x, y, x + 1, y + 1);
            rows += v > lo && v < hi;
        }
    return static_cast<float>(rows) / columns;
}

TEST_F(ShadowImageTest, TheRoadBesideACarIsDarkerWithShadowsAndSoftEdgesAreWider) {
    auto none = Shot(LightShadows::None);
    auto hard = Shot(LightShadows::Hard);
    auto soft = Shot(LightShadows::Soft);
    float lit = BesideTheCar(none), shadow = BesideTheCar(hard);
    // Recorded: none 81, hard 30, soft 30 (at least 30 levels darker).
    EXPECT_LT(shadow, lit - 30);
    EXPECT_LT(BesideTheCar(soft), lit - 30);
    // Recorded: the hard edge takes 2.1 rows, the soft one 5.9 (2 rows wider at least).
    float hardEdge = EdgeWidth(hard, shadow, lit), softEdge = EdgeWidth(soft, shadow, lit);
    EXPECT_LT(hardEdge, 4);
    EXPECT_GT(softEdge, hardEdge + 2);
}

TEST_F(ShadowImageTest, CloudShadowsDarkenTheGroundUnderCloudAndNothingWhenOff) {
    auto* clouds = Camera::main()->gameObject()->GetComponent<SkyCloudShadows>();
    ASSERT_TRUE(clouds) << "the Showroom's camera has the effect";
    sky->sunLight()->shadows = LightShadows::None;
    clouds->tileSize = 160;  // patches small enough that the road shows cloud and sun
    sky->Clouds.coverage = 0.5f;
    sky->Clouds.opacity = 1;
    sky->Refresh();
    auto shaded = Render();
    clouds->SetEnabled(false);
    auto off = Render();
    GameObject::DestroyImmediate(clouds);
    auto without = Render();
    // Recorded: the road right of the cars 43 under cloud, 65 without (12 levels at least);
    // nothing gets lighter.
    EXPECT_LT(shaded.Mean(480, 300, 600, 330), off.Mean(480, 300, 600, 330) - 12);
    int lighter = 0;
    for (size_t i = 0; i < shaded.rgba.size(); i += 4)
        for (size_t c = 0; c < 3; ++c) lighter += shaded.rgba[i + c] > off.rgba[i + c] + 1;
    EXPECT_EQ(lighter, 0);
    EXPECT_EQ(off.Diff(without), 0) << "switched off, the effect leaves the frame as it is without it";
}

} // namespace

#include "GLTestSupport.h"

#include "content/scenes/ShowroomScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/sky/SkySunRays.h"
#include "game/environment/WeatherTypes.h"

using namespace Engine;

namespace {

class SunRaysImageTest : public RoadvexTest::GLTest {
protected:
    SunRaysImageTest() { width = 640, height = 360; }
};

// The Showroom's late afternoon, the camera turned to the low sun just past a block's corner
// (640x360; the sun lands at about (320, 91)).
TEST_F(SunRaysImageTest, TheSkyAroundTheSunIsBrighterWithRaysAndTheRestIsLeftAlone) {
    Content::BuildShowroom({.hour = 17.5f, .weather = Game::WeatherType::Sunny, .variation = 0});
    Frames(60);
    Camera* cam = Camera::main();
    ASSERT_TRUE(cam);
    auto* rays = cam->gameObject()->GetComponent<SkySunRays>();
    ASSERT_TRUE(rays);
    Vector3 sun = Sky::instance()->SunDirection();
    cam->transform()->SetPosition(Vector3(-4.2f, 2.3f, 5));
    cam->transform()->LookAt(cam->transform()->position() + Vector3(sun.x, sun.y - 0.25f, sun.z) * 100.0f);
    Frames(1);
    auto with = Render();
    rays->SetEnabled(false);
    auto without = Render();
    with.Save("sun-rays-on.png");
    without.Save("sun-rays-off.png");

    // Recorded from the looked-at frames (with / without): beside the sun 206 / 191, the ray
    // falling over the horizon 195 / 179, the far sky and the block's face unchanged.
    EXPECT_GT(with.Mean(340, 80, 380, 110), without.Mean(340, 80, 380, 110) + 10) << "beside the sun";
    EXPECT_GT(with.Mean(330, 200, 370, 230), without.Mean(330, 200, 370, 230) + 7) << "the ray over the horizon";
    EXPECT_NEAR(with.Mean(560, 10, 620, 40), without.Mean(560, 10, 620, 40), 2) << "the sky far from the sun";
    EXPECT_NEAR(with.Mean(160, 150, 200, 200), without.Mean(160, 150, 200, 200), 2) << "the block's shaded face";
}

} // namespace

#include "game/core/PhoneGallery.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

using namespace Game;

namespace {
class PhoneGalleryTest : public ::testing::Test {
protected:
    RoadvexTest::TempDataFolder dir;
    void SetUp() override { PhoneGallery::ClearCache(); }
    void TearDown() override {
        Engine::GalleryPicker::ClearImagePath();
        Engine::GalleryPicker::SetPermission(Engine::GalleryPermission::Granted);
        PhoneGallery::ClearCache();
    }
    void Pick(int w, int h) {
        Engine::Image img;
        img.width = w;
        img.height = h;
        // Converting w first makes the whole product size_t. At four bytes a pixel, 300x200 needs
        // 240000 bytes.
        img.pixels.assign(size_t(w) * h * 4, 200);
        auto file = dir.Path() / "pick.png";
        Engine::Files::WriteAtomic(file, *Engine::ImageCodec::EncodePng(img));
        Engine::GalleryPicker::SetImagePath(file);
    }
};
} // namespace

TEST_F(PhoneGalleryTest, PickedPicturesAreCutToTheCentredSquare) {
    // The sides fit a longest edge of 200: 300x200 shrinks to 200x133, 1000x1600 to 125x200, and
    // 120x120 keeps its size.
    struct Case { int w, h, side; } cases[] = {{300, 200, 133}, {1000, 1600, 125}, {120, 120, 120}};
    for (auto& c : cases) {
        Pick(c.w, c.h);
        PhoneGallery::Sprite got;
        Engine::LogCapture log;
        PhoneGallery::SelectAvatar([&](PhoneGallery::Sprite s) { got = s; });
        // The result is read straight after the call, so the callback must have run before
        // SelectAvatar returns.
        ASSERT_TRUE(got) << c.w << "x" << c.h;
        EXPECT_EQ(got->width, c.side);
        EXPECT_EQ(got->height, c.side);
        EXPECT_TRUE(log.Contains("UserAvatar - Photo Size: "));
        auto stored = PhoneGallery::GetAvatar();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->width, c.side);
    }
}

TEST_F(PhoneGalleryTest, NothingStoredCancelledOrRefused) {
    EXPECT_FALSE(PhoneGallery::GetAvatar());
    int calls = 0;
    Engine::GalleryPicker::ClearImagePath();
    PhoneGallery::SelectAvatar([&](auto) { ++calls; });
    Engine::GalleryPicker::SetPermission(Engine::GalleryPermission::Denied);
    // A valid picture is waiting here, so only the refused permission can explain the missing
    // callback.
    Pick(10, 10);
    EXPECT_EQ(PhoneGallery::SelectLogo([&](auto) { ++calls; }), Engine::GalleryPermission::Denied);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("UserAvatar"));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("UserLogo"));

    Engine::GalleryPicker::SetPermission(Engine::GalleryPermission::Granted);
    // Overwrites the file the picker already points at, so loading gets past the permission and
    // fails at decoding.
    Engine::Files::WriteAtomic(dir.Path() / "pick.png", std::string_view("not a picture"));
    Engine::LogCapture log;
    PhoneGallery::SelectAvatar([&](auto) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.Contains("Couldn't load texture from "));
}

TEST_F(PhoneGalleryTest, DecodedOnceDeletedAndUnreadableText) {
    Pick(50, 50);
    // A null callback is accepted, and the picture is still stored.
    PhoneGallery::SelectAvatar(nullptr);
    auto a = PhoneGallery::GetAvatar();
    EXPECT_EQ(PhoneGallery::GetAvatar().get(), a.get()) << "cached, not decoded again";
    PhoneGallery::DeleteAvatar();
    EXPECT_FALSE(PhoneGallery::GetAvatar());

    Engine::PlayerPrefs::SetString("UserLogo", "@@@not base64");
    Engine::LogCapture log;
    EXPECT_FALSE(PhoneGallery::GetLogo());
    EXPECT_TRUE(log.Contains("cannot be read"));
}

#include "engine/io/GalleryPicker.h"
#include "engine/io/ImageCodec.h"

#include "engine/io/Files.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
Image Gradient(int w, int h) {
    Image img;
    img.width = w;
    img.height = h;
    img.pixels.resize(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &img.pixels[(size_t(y) * w + x) * 4];
            p[0] = uint8_t(x);
            p[1] = uint8_t(y);
            p[2] = 7;
            p[3] = 255;
        }
    return img;
}
} // namespace

TEST(ImageCodec, PngRoundTripsPixelsExactly) {
    auto img = Gradient(5, 3);
    auto png = ImageCodec::EncodePng(img);
    ASSERT_TRUE(png);
    auto back = ImageCodec::Decode(*png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 5);
    EXPECT_EQ(back->height, 3);
    EXPECT_EQ(back->pixels, img.pixels);
}

TEST(ImageCodec, RefusesOversizedAndBrokenInputBeforeDecoding) {
    auto png = *ImageCodec::EncodePng(Gradient(4, 4));
    auto huge = png;
    // IHDR width (bytes 16..19, big-endian) claims 100000 pixels.
    huge[16] = 0x00; huge[17] = 0x01; huge[18] = 0x86; huge[19] = 0xA0;
    ImageCodec::Limits small;
    small.maxBytes = 20;
    struct Case { const char* name; std::vector<uint8_t> data; ImageCodec::Limits limits; const char* reason; } cases[] = {
        {"huge dimensions", huge, {}, "too large"},
        {"file over the size cap", png, small, "too large"},
        {"not an image", {'h', 'e', 'l', 'l', 'o'}, {}, "not a PNG"},
        {"empty", {}, {}, "no image"},
        {"cut short", std::vector<uint8_t>(png.begin(), png.begin() + 40), {}, "decode"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ImageCodec::Decode(c.data, c.limits, &error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

TEST(GalleryPicker, LoadsScaledToFitAndAnswersThePermission) {
    RoadvexTest::TempDataFolder dir;
    auto file = dir.Path() / "pic.png";
    Files::WriteAtomic(file, *ImageCodec::EncodePng(Gradient(300, 200)));
    auto loaded = GalleryPicker::LoadImageAtPath(file.string(), 200);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width, 200);
    EXPECT_EQ(loaded->height, 133);
    EXPECT_FALSE(GalleryPicker::LoadImageAtPath((dir.Path() / "none.png").string(), 200));

    int calls = 0;
    GalleryPicker::SetPermission(GalleryPermission::Denied);
    EXPECT_EQ(GalleryPicker::PickImage("t", "image/png", [&](auto&) { ++calls; }), GalleryPermission::Denied);
    EXPECT_EQ(calls, 0);
    GalleryPicker::SetPermission(GalleryPermission::Granted);
    std::optional<std::string> got = "unset";
    GalleryPicker::ClearImagePath();
    GalleryPicker::PickImage("t", "image/png", [&](auto& p) { got = p; });
    EXPECT_FALSE(got) << "no file chosen: cancelled";
    GalleryPicker::SetImagePath(file);
    GalleryPicker::PickImage("t", "image/png", [&](auto& p) { got = p; });
    EXPECT_EQ(got, file.string());
    GalleryPicker::ClearImagePath();
}

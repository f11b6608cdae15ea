/*
 * Checks image loading, resizing, sprites, file access and downloads, using generated PNGs, a
 * temporary data folder and a server on this machine. The base fixture switches the library log
 * on, because several tests read it to learn why a call gave nothing back. In the download tests
 * Serve sets the reply and starts the server, Download runs the coroutine to its end, and Saved
 * reads the result back from the cache folder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/ImageCodec.h"
#include "engine/net/WebClient.h"
#include "engine/net/LocalHttpsServer.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"
#include "utilities/core/ImageExtensions.h"
#include "utilities/core/ScratchAssets.h"
#include "utilities/core/SettingsManagerBase.h"

using namespace Engine;
using Utilities::ImageExtensions;
namespace fs = std::filesystem;

namespace {

// Has no behaviour of its own; a coroutine needs a component to run on, and this is the plainest
// one.
class Host : public Component {
    ROADVEX_TYPE(Host)
};

// A PNG of one colour; `padTo` appends bytes after the image's end, which decoders skip,
// so a file of any size can stand for a photo of that size.
std::vector<uint8_t> Png(int w, int h, size_t padTo = 0) {
    // One flat colour compresses very well, so the encoded file stays small and its final size can
    // be set through padTo.
    Image img{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 200)};
    auto png = ImageCodec::EncodePng(img).value();
    // Padding can only lengthen the data; a PNG already longer than padTo is kept whole, since
    // cutting it would break the image.
    if (png.size() < padTo) png.resize(padTo, 0);
    return png;
}

class ImageExtensionsTest : public RoadvexTest::EngineTest {
protected:
    RoadvexTest::TempDataFolder data;
    // Members are constructed before SetUp runs, so the resources root already points at the
    // scratch settings when SetUp asks for the settings manager.
    RoadvexTest::ScratchAssets assets{RoadvexTest::kDebugLogOn};
    void SetUp() override {
        EngineTest::SetUp();
        Utilities::SettingsManagerBase::ins();  // switches the library log on
    }
    fs::path Dir() const { return data.Path(); }
};

TEST_F(ImageExtensionsTest, LoadedTexturesShrinkToASquareOnlyWhenASideIsOverTheLimit) {
    // Shrinking drops the aspect ratio: 4000x1000 becomes 2048x2048, and 64x16 under a limit of 32
    // becomes 32x32, so the short side even grows. 1000x500 is within its limit and is left alone,
    // and a limit of 0 means no limit.
    struct Case {
        int w, h, maxSize, outW, outH;
    } cases[] = {{4000, 1000, 2048, 2048, 2048}, {1000, 500, 2048, 1000, 500}, {4000, 1000, 0, 4000, 1000}, {64, 16, 32, 32, 32}};
    for (const auto& c : cases) {
        auto bytes = Png(c.w, c.h);
        auto tex = ImageExtensions::LoadTextureFromByte(&bytes, c.maxSize);
        ASSERT_TRUE(tex);
        EXPECT_EQ(tex->width(), c.outW);
        EXPECT_EQ(tex->height(), c.outH);
        EXPECT_EQ(tex->format(), TextureFormat::ARGB32);
        EXPECT_FALSE(tex->mipmaps());
    }
    EXPECT_EQ(ImageExtensions::LoadTextureFromByte(nullptr), nullptr);
}

TEST_F(ImageExtensionsTest, OversizedOrBrokenImagesAreRefusedBeforeDecoding) {
    LogCapture log;
    // One pixel too wide but only one pixel high: the file is small, so the refusal must come from
    // the dimensions and not from the byte count.
    auto wide = Png(ImageExtensions::maxDimension + 1, 1);
    EXPECT_EQ(ImageExtensions::LoadTextureFromByte(&wide), nullptr);
    std::vector<uint8_t> junk(100, 7);
    EXPECT_EQ(ImageExtensions::LoadTextureFromByte(&junk), nullptr);
    EXPECT_EQ(ImageExtensions::CreateSprite(junk), nullptr);
    // The reverse case: a valid 4x4 image whose padding takes it one byte over the limit.
    auto big = Png(4, 4, ImageExtensions::maxBytes + 1);
    EXPECT_EQ(ImageExtensions::LoadTextureFromByte(&big), nullptr);
    // Four refusals, four lines: the wide image, the junk through both entry points, and the big
    // file.
    EXPECT_EQ(log.Count("Image not loaded"), 4u);
}

TEST_F(ImageExtensionsTest, ResizeSamplesEachPixelAtItsLowerLeftCorner) {
    Texture2D src(2, 1, TextureFormat::RGBA32, false);
    // Pixel 0 is sampled at u = 0, the very edge of the texture. Clamped, it reads pure black;
    // with a repeating texture the white texel from the other side would blend in.
    src.wrapMode = TextureWrapMode::Clamp;
    src.SetPixel(0, 0, Color::black());
    src.SetPixel(1, 0, Color::white());
    // Even at an unchanged size the result is not a copy. Pixel 1 is sampled at 1/2 = 0.5, while
    // the two texels have their centres at 0.25 and 0.75, so it comes out as an even mix of black
    // and white.
    auto same = ImageExtensions::ResizeTexture(src, 2, 1);
    EXPECT_NEAR(same->GetPixel(0, 0).r, 0.0f, 0.01f);
    EXPECT_NEAR(same->GetPixel(1, 0).r, 0.5f, 0.01f);  // halfway between the two texel centres
    EXPECT_EQ(src.GetPixel(1, 0).r, 1.0f);              // the source is unchanged
    auto up = ImageExtensions::ResizeTexture(src, 8, 3);
    EXPECT_EQ(up->width(), 8);
    EXPECT_EQ(up->height(), 3);
    EXPECT_EQ(ImageExtensions::ResizeTexture(src, 0, 3), nullptr);
}

TEST_F(ImageExtensionsTest, SpritesCoverTheTextureAtAHundredPixelsPerUnit) {
    auto sprite = ImageExtensions::CreateSprite(Texture2D::Create(256, 128));
    ASSERT_TRUE(sprite);
    EXPECT_FLOAT_EQ(sprite->region.width / sprite->pixelsPerUnit, 2.56f);
    EXPECT_FLOAT_EQ(sprite->region.height / sprite->pixelsPerUnit, 1.28f);
    EXPECT_EQ(sprite->pivot, Vector2(0.5f, 0.5f));
    auto fromBytes = ImageExtensions::CreateSprite(Png(30, 20));
    ASSERT_TRUE(fromBytes);
    EXPECT_EQ(fromBytes->texture->width(), 30);
}

TEST_F(ImageExtensionsTest, FileReadsAndWritesLogWhatHappened) {
    LogCapture log;
    // The folder is checked ahead of the file, and each failure has its own message: here the
    // parent folder is missing, below only the file is.
    EXPECT_FALSE(ImageExtensions::LoadBytesFromPath((Dir() / "nope" / "a.png").string()));
    EXPECT_TRUE(log.Contains("Directory does not exist"));
    EXPECT_FALSE(ImageExtensions::LoadBytesFromPath((Dir() / "a.png").string()));
    EXPECT_TRUE(log.Contains("File does not exist"));

    // Neither parent folder exists yet; SaveImage has to create both before it can write.
    std::string path = (Dir() / "new" / "deeper" / "a.png").string();
    ImageExtensions::SaveImage(path, Png(3, 3));
    // Logged paths are written with backslashes, so the expected text has to pass through LogPath
    // as well.
    EXPECT_TRUE(log.Contains("Saved Data to: " + ImageExtensions::LogPath(path)));
    auto back = ImageExtensions::LoadBytesFromPath(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, Png(3, 3));
    EXPECT_TRUE(log.Contains("Loaded Data from: " + ImageExtensions::LogPath(path)));
    EXPECT_EQ(ImageExtensions::LogPath("a/b/c.png"), "a\\b\\c.png");
    auto tex = ImageExtensions::LoadTextureFromPath(path);
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 3);
}

TEST_F(ImageExtensionsTest, SavePathsStayInsideTheCacheFolder) {
    fs::path cache = ImageExtensions::CacheFolder();
    // The rules the table pins down: parent steps are dropped, an absolute path outside the cache
    // keeps just its file name, and one already inside the cache is kept as it is. Spaces,
    // question marks and asterisks turn into underscores, a leading dot is removed, and a path
    // with nothing left becomes "image".
    struct Case {
        std::string given;
        fs::path expected;
    } cases[] = {
        {"avatars/12.png", cache / "avatars" / "12.png"},
        {"../../etc/passwd", cache / "etc" / "passwd"},
        {"/etc/cron.d/job", cache / "job"},
        {(cache / "a" / "b.jpg").string(), cache / "a" / "b.jpg"},
        {"we ird?name*.png", cache / "we_ird_name_.png"},
        {"..", cache / "image"},
        {".hidden", cache / "hidden"},
    };
    for (const auto& c : cases) EXPECT_EQ(ImageExtensions::CachePathFor(c.given), c.expected) << c.given;
}

class DownloadImageTest : public ImageExtensionsTest {
protected:
    void Serve(std::vector<uint8_t> body, int status = 200) {
        reply.status = status;
        reply.body.assign(body.begin(), body.end());
        // The handler copies the reply at the time of each request, so a test may still change
        // reply, for example its delay, after calling Serve.
        server = std::make_unique<TestNet::LocalHttpsServer>([this](const TestNet::ServerRequest&) { return reply; },
                                                             TestNet::ServerOptions{.tls = false});
    }
    // Runs the download to its end (bounded in wall time: the server is on this machine).
    void Download(const std::string& savePath) {
        auto* host = GameObject::Create("Host")->AddComponent<Host>();
        handle = host->StartCoroutine(ImageExtensions::DownloadImage(server->BaseUrl() + "/pic", savePath));
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Frames move the coroutine forward, but the reply arrives in real time, so each round
        // also waits on the web client instead of racing through frames.
        while (!!handle.running() && std::chrono::steady_clock::now() < until) {
            Frames(1);
            Net::WebClient::Main().Wait(5);
        }
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(!handle.running());
    }
    std::optional<std::vector<uint8_t>> Saved(const std::string& savePath) {
        return ImageExtensions::LoadBytesFromPath(ImageExtensions::CachePathFor(savePath).string());
    }
    TestNet::ServerReply reply;
    // Declared after reply, so it is destroyed first, and its handler never outlives the data it
    // copies from.
    std::unique_ptr<TestNet::LocalHttpsServer> server;
    TaskHandle handle;
};

TEST_F(DownloadImageTest, AnImageWithinBothLimitsIsSavedAsItCame) {
    // The padding is part of the comparison: a re-encoded image would lose it, so equal bytes
    // prove that the download was stored untouched.
    auto body = Png(1024, 1024, 400 * 1024);
    Serve(body);
    Download("fits.png");
    EXPECT_EQ(Saved("fits.png"), body);
}

TEST_F(DownloadImageTest, KilobytesAreCountedInWholeUnits) {
    // 512 * 1024 + 1000 bytes is about 512.98 KB. Counted in whole units that is 512, which still
    // fits.
    auto body = Png(1024, 1024, 512 * 1024 + 1000);
    Serve(body);
    Download("edge.png");
    EXPECT_EQ(Saved("edge.png"), body);
}

TEST_F(DownloadImageTest, AnImageOverTheByteLimitIsReencodedAtTheSquareSize) {
    Serve(Png(1024, 1024, 600 * 1024));
    Download("big.jpg");
    auto saved = Saved("big.jpg");
    ASSERT_TRUE(saved);
    auto img = ImageCodec::Decode(*saved);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 2048);  // enlarged: the limits are a target, not only a cap
    EXPECT_EQ(img->height, 2048);
    EXPECT_EQ((*saved)[0], 0xFF);  // a JPEG
    EXPECT_EQ((*saved)[1], 0xD8);
}

TEST_F(DownloadImageTest, AFailedDownloadLogsAndSavesNothing) {
    LogCapture log;
    // The body is a valid image, so nothing but the status can be the reason for not saving it.
    Serve(Png(8, 8), 404);
    Download("missing.png");
    EXPECT_FALSE(fs::exists(ImageExtensions::CachePathFor("missing.png")));
    EXPECT_TRUE(log.Contains("404"));
}

TEST_F(DownloadImageTest, ASlowServerRunsIntoTheTimeOut) {
    LogCapture log;
    Serve(Png(8, 8));
    reply.delaySeconds = 3;
    // The time-out is shared by all downloads, so the old value is put back right after the call,
    // before the checks.
    double saved = ImageExtensions::downloadTimeoutSeconds;
    ImageExtensions::downloadTimeoutSeconds = 0.3;
    Download("late.png");
    ImageExtensions::downloadTimeoutSeconds = saved;
    EXPECT_FALSE(fs::exists(ImageExtensions::CachePathFor("late.png")));
    EXPECT_EQ(log.Count("Saved Data to"), 0u);
}

TEST_F(DownloadImageTest, StoppingTheTaskCancelsTheRequest) {
    Serve(Png(8, 8));
    reply.delaySeconds = 2;
    auto* c = GameObject::Create("Host")->AddComponent<Host>();
    auto h = c->StartCoroutine(ImageExtensions::DownloadImage(server->BaseUrl() + "/slow", "slow.png"));
    // Two frames are enough to send the request, and the 2 second delay keeps it open. Stopping
    // the coroutine must then clear it at once, with no further frame in between.
    Frames(2);
    EXPECT_EQ(Net::WebClient::Main().Pending(), 1u);
    c->StopCoroutine(h);
    EXPECT_EQ(Net::WebClient::Main().Pending(), 0u);
}

} // namespace

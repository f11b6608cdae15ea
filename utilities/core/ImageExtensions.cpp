/*
 * Loads, resizes, saves and downloads images, with one pair of limits on bytes and dimensions for
 * whatever is decoded. The loaders share Decode and Shrink, and report failure through the log and
 * an empty result. DownloadImage is a coroutine that fetches an image, reduces it if it is too
 * large and writes it through SaveImage to a path that CachePathFor confines to the cache folder.
 */
#include "utilities/core/ImageExtensions.h"

#include <fstream>
#include <span>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/net/WebClient.h"
#include "engine/net/WebOperation.h"
#include "engine/render/Graphics.h"
#include "utilities/core/Log.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace Utilities {

namespace {
ImageCodec::Limits Limits() {
    ImageCodec::Limits l;
    l.maxBytes = ImageExtensions::maxBytes;
    l.maxDimension = ImageExtensions::maxDimension;
    return l;
}

// Starts from a 1x1 texture because the real dimensions are known only once the bytes are decoded.
// A failure is logged here, so callers only need to handle null.
std::shared_ptr<Texture2D> Decode(const std::vector<uint8_t>& bytes, TextureFormat format) {
    auto tex = Texture2D::Create(1, 1, format, false);
    std::string error;
    if (!tex->LoadImage(bytes, Limits(), &error)) {
        Log::Error("Image not loaded: " + error);
        return nullptr;
    }
    tex->Apply();
    return tex;
}

// A maxSize of 0 means no limit, and null passes through so a failed Decode needs no test in
// between. With maxSize 256 a 100x50 image is returned as it is, while 800x400 becomes 256x256.
std::shared_ptr<Texture2D> Shrink(std::shared_ptr<Texture2D> tex, int maxSize) {
    if (!tex) return nullptr;
    if (maxSize == 0 || (tex->width() <= maxSize && tex->height() <= maxSize)) return tex;
    return ImageExtensions::ResizeTexture(*tex, maxSize, maxSize);  // square, whatever the aspect
}

// Works byte by byte, so a character of two UTF-8 bytes turns into two underscores. "my pic?.png"
// gives "my_pic_.png", ".cache" gives "cache" and ".." gives an empty string, which the caller
// must skip.
std::string SafeName(const std::string& part) {
    std::string out;
    for (char c : part) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
        out += ok ? c : '_';
    }
    while (!out.empty() && out.front() == '.') out.erase(out.begin());  // no hidden files, no ".."
    return out;
}
} // namespace

// For log lines only; file access uses the path as it was given.
std::string ImageExtensions::LogPath(const std::string& path) {
    std::string s = path;
    for (char& c : s)
        if (c == '/') c = '\\';
    return s;
}

std::shared_ptr<Texture2D> ImageExtensions::ResizeTexture(const Texture2D& source, int tw, int th) {
    if (tw <= 0 || th <= 0) {
        Log::Error("ResizeTexture: target size must be above 0");
        return nullptr;
    }
    auto out = Texture2D::Create(tw, th, source.format(), false);
    // Widened before multiplying, so a large width times height does not overflow int. Pixels are
    // stored row by row, which is why the loop gets x from the remainder and y from the quotient.
    std::vector<Color> px(static_cast<size_t>(tw) * th);
    for (size_t i = 0; i < px.size(); ++i) {
        int x = static_cast<int>(i % tw), y = static_cast<int>(i / tw);
        // No half-pixel offset: each target pixel samples at its lower-left corner.
        px[i] = source.GetPixelBilinear(static_cast<float>(x) / tw, static_cast<float>(y) / th);
    }
    out->SetPixels(px);
    out->Apply();
    return out;
}

std::shared_ptr<UI::Sprite> ImageExtensions::CreateSprite(const std::shared_ptr<Texture2D>& texture) {
    if (!texture) return nullptr;
    auto s = std::make_shared<UI::Sprite>();
    s->name = texture->name;
    s->texture = texture;
    s->region = Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    s->pivot = Vector2(0.5f, 0.5f);
    s->pixelsPerUnit = 100;
    return s;
}

std::shared_ptr<UI::Sprite> ImageExtensions::CreateSprite(const std::vector<uint8_t>& data) {
    return CreateSprite(Decode(data, TextureFormat::ARGB32));
}

std::optional<std::vector<uint8_t>> ImageExtensions::LoadBytesFromPath(const std::string& path) {
    std::error_code ec;
    fs::path p(path);
    fs::path folder = p.parent_path();
    // A bare file name has no parent folder and goes straight to the file check. The error_code
    // overloads keep these queries from throwing.
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        Debug::LogWarning("Directory does not exist");
        return std::nullopt;
    }
    if (!fs::exists(p, ec)) {
        Log::Normal("File does not exist");
        return std::nullopt;
    }
    auto size = fs::file_size(p, ec);
    std::string failure;
    if (ec) failure = ec.message();
    else if (size > maxBytes) failure = "file of " + std::to_string(size) + " bytes is over the limit";
    if (failure.empty()) {
        // The limit is passed again because the file can change between the size query and the
        // read.
        if (auto bytes = Files::ReadAll(p, maxBytes)) {
            Log::Normal("Loaded Data from: " + LogPath(path));
            return bytes;
        }
        failure = "cannot read the file";
    }
    Log::Error("Failed To Load Data from: " + LogPath(path));
    Log::Error("Error: " + failure);
    return std::nullopt;
}

void ImageExtensions::SaveImage(const std::string& path, const std::vector<uint8_t>& imageBytes) {
    fs::path p(path);
    // These calls throw filesystem_error when the folder cannot be queried or made, so callers
    // have to catch it. A failed write, by contrast, is only logged and the caller is not told.
    if (!p.parent_path().empty() && !fs::is_directory(p.parent_path())) fs::create_directories(p.parent_path());
    if (Files::WriteAtomic(p, std::span<const uint8_t>(imageBytes))) {
        Log::Normal("Saved Data to: " + LogPath(path));
        return;
    }
    Debug::LogWarning("Failed To Save Data to: " + LogPath(path));
    Debug::LogWarning("Error: the file could not be written");
}

std::shared_ptr<Texture2D> ImageExtensions::LoadTextureFromPath(const std::string& path, int maxSize, TextureFormat format) {
    auto bytes = LoadBytesFromPath(path);
    if (!bytes) return nullptr;
    return Shrink(Decode(*bytes, format), maxSize);
}

std::shared_ptr<Texture2D> ImageExtensions::LoadTextureFromByte(const std::vector<uint8_t>* load, int maxSize, TextureFormat format) {
    if (!load) return nullptr;
    return Shrink(Decode(*load, format), maxSize);
}

fs::path ImageExtensions::CacheFolder() { return DataFolder::Path() / "Cache"; }

// Builds a path below the cache folder from whatever the caller supplies. "a/../b.png" normalises
// to "b.png", "../x.png" loses its ".." part and becomes "x.png", and an absolute path already
// inside the cache keeps its subfolders. If no usable part is left, the name is "image".
fs::path ImageExtensions::CachePathFor(const std::string& savePath) {
    fs::path root = CacheFolder();
    fs::path given = fs::path(savePath).lexically_normal();
    fs::path rel;
    if (given.is_absolute()) {
        fs::path inside = given.lexically_relative(root.lexically_normal());
        // An absolute path elsewhere keeps only its file name.
        rel = (!inside.empty() && *inside.begin() != "..") ? inside : given.filename();
    } else {
        rel = given;
    }
    fs::path out = root;
    fs::path last;
    for (const auto& part : rel) {
        std::string s = SafeName(part.string());
        if (s.empty()) continue;
        out /= s;
        last = s;
    }
    if (last.empty()) out /= "image";
    return out;
}

// The strings are taken by value so that they live in the coroutine's frame across the wait;
// references could dangle once the caller has gone on.
Routine ImageExtensions::DownloadImage(std::string url, std::string savePath, int maxSize, int maxKB) {
    Net::WebRequest request = Net::WebRequest::Get(url, downloadTimeoutSeconds);
    request.maxBodyBytes = maxBytes;
    // Held by the task: stopping the task lets go of it, which cancels the transfer.
    auto op = std::make_shared<Net::WebOperation>(Net::WebClient::Main(), std::move(request));
    co_await WaitFor(op);
    const Net::WebResponse& r = op->response;
    if (r.isNetworkError || r.IsHttpError()) {
        Log::Error(r.isNetworkError ? r.error : "HTTP/1.1 " + std::to_string(r.statusCode));
        co_return;
    }
    std::vector<uint8_t> bytes(r.body.begin(), r.body.end());
    // r refers into op, so it must not be used after this reset; the body was copied out first.
    // Letting go here frees the response before the image is decoded.
    op.reset();
    auto tex = Decode(bytes, TextureFormat::ARGB32);
    if (!tex) co_return;
    std::vector<uint8_t> toSave;
    // The division drops the remainder: with maxKB 300, a file of 308,223 bytes still counts as
    // 300, and 308,224 counts as 301. An image within all limits is saved byte for byte, without
    // encoding it again. Here a maxSize of 0 does not mean unlimited as in Shrink: ResizeTexture
    // refuses it and nothing is saved.
    if (tex->width() <= maxSize && tex->height() <= maxSize && static_cast<int64_t>(bytes.size() / 1024) <= maxKB) {
        toSave = std::move(bytes);
    } else {
        auto resized = ResizeTexture(*tex, maxSize, maxSize);
        if (!resized) co_return;
        toSave = resized->EncodeToJPG();
    }
    std::error_code ec;
    try {
        SaveImage(CachePathFor(savePath).string(), toSave);
    } catch (const fs::filesystem_error& e) {
        Log::Error(std::string("Failed To Save Data to: ") + e.what());
    }
    // Dropped first, so that this coroutine no longer holds the texture when unused assets are
    // unloaded.
    tex.reset();
    Graphics::UnloadUnusedAssets();
}

} // namespace Utilities

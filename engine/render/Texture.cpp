/*
 * Keeps texture pixels in CPU memory, filled by hand, from image bytes or procedurally, and shares
 * loaded textures through a cache keyed by string. The id and version are what tie a texture to
 * its uploaded copy. Reinitialize and LoadImage bump the version themselves, while the pixel
 * setters and Fill leave it alone, so a caller finishes a group of edits with Apply(). Rows are
 * stored bottom-up here and top-down in images, so both conversions flip them.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Graphics.h"

namespace Engine {

namespace {
// Ids count up and are not handed out again, so a new texture can't be mistaken for a destroyed
// one, even if it lands at the same address. Being atomic, the counter also gives distinct ids to
// textures created on different threads.
std::atomic<uint64_t> nextTextureId{1};
}

Texture::Texture() : id_(nextTextureId++) {}
// The derived part is already gone when this runs, so the release goes by id and needs nothing of
// the pixels.
Texture::~Texture() { Graphics::ReleaseTexture(id_); }

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain) : format_(format), mipChain_(mipChain) {
    Reinitialize(width, height);
}

void Texture2D::Reinitialize(int width, int height) {
    // Sizes below 1 become 1, so there is at least one pixel and the clamps in GetPixel have a
    // valid range. The old contents are replaced by light grey.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    pixels_.assign(static_cast<size_t>(width_) * height_, Color32(205, 205, 205, 255));
    UpdateMemory();
    ++version_;
}

void Texture2D::UpdateMemory() {
    size_t bpp = format_ == TextureFormat::Alpha8 ? 1 : format_ == TextureFormat::RGB24 ? 3 : 4;
    // A full mip chain adds about a third: 64x64 RGBA32 is 16384 bytes, counted as 21845 with
    // mips. The figure is an estimate by format; pixels_ itself holds Color32 whatever the format.
    memoryBytes_ = static_cast<size_t>(width_) * height_ * bpp * (mipChain_ ? 4 : 3) / 3;
}

Color Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return static_cast<Color>(pixels_[static_cast<size_t>(y) * width_ + x]);
}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = Color32(c);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Texel centres sit at half-texel offsets, so u = 0 blends towards the first texel's centre.
    // A repeating texture wraps round at the edges, a clamped one holds its edge texels.
    float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
    // floor, not a plain cast, since a cast rounds towards zero. With width 4 and u = 0, fx is
    // -0.5, so x0 is -1 and tx is 0.5.
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    auto at = [&](int x, int y) {
        if (wrapMode == TextureWrapMode::Repeat) {
            // % keeps the sign of the left operand, so the width is added before the second %: for
            // width 4, -1 becomes 3. Without it GetPixel would clamp -1 to 0 and the seam would
            // show.
            x = ((x % width_) + width_) % width_;
            y = ((y % height_) + height_) % height_;
        }
        return GetPixel(x, y);
    };
    Color a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return Color::LerpUnclamped(Color::LerpUnclamped(a, b, tx), Color::LerpUnclamped(c, d, tx), ty);
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    out.reserve(pixels_.size());
    for (auto p : pixels_) out.push_back(static_cast<Color>(p));
    return out;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    // A short list leaves the remaining pixels as they were and extra colours are ignored, unlike
    // SetPixels32, which refuses any other count.
    size_t n = std::min(colors.size(), pixels_.size());
    for (size_t i = 0; i < n; ++i) pixels_[i] = Color32(colors[i]);
}

void Texture2D::SetPixels32(std::vector<Color32> colors) {
    if (colors.size() != pixels_.size()) {
        Debug::LogError("Texture2D.SetPixels32: wrong number of pixels");
        return;
    }
    pixels_ = std::move(colors);
}

void Texture2D::Fill(Color c) { std::fill(pixels_.begin(), pixels_.end(), Color32(c)); }

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes, const ImageCodec::Limits& limits, std::string* error) {
    // Decoding goes into a separate image first, so a failure returns before any field of the
    // texture has changed.
    auto img = ImageCodec::Decode(std::span<const uint8_t>(bytes), limits, error);
    if (!img) return false;
    width_ = img->width;
    height_ = img->height;
    pixels_.resize(static_cast<size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        // Flips the rows: in an image 3 high, y = 0 reads file row 2, the bottom one.
        const uint8_t* row = img->pixels.data() + static_cast<size_t>(height_ - 1 - y) * width_ * 4;
        for (int x = 0; x < width_; ++x)
            pixels_[static_cast<size_t>(y) * width_ + x] = Color32(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]);
    }
    UpdateMemory();
    ++version_;
    return true;
}

Image Texture2D::ToImage() const {
    Image img;
    img.width = width_;
    img.height = height_;
    auto& out = img.pixels;
    out.resize(static_cast<size_t>(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // The reverse of the flip in LoadImage, so loading and exporting keeps the picture
            // upright.
            const Color32& p = pixels_[static_cast<size_t>(height_ - 1 - y) * width_ + x];
            uint8_t* o = out.data() + (static_cast<size_t>(y) * width_ + x) * 4;
            o[0] = p.r, o[1] = p.g, o[2] = p.b, o[3] = p.a;
        }
    return img;
}

// A failed encode comes back as an empty vector, so callers check for that.
std::vector<uint8_t> Texture2D::EncodeToPNG() const { return ImageCodec::EncodePng(ToImage()).value_or(std::vector<uint8_t>{}); }
std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
    return ImageCodec::EncodeJpg(ToImage(), quality).value_or(std::vector<uint8_t>{});
}

std::shared_ptr<Texture2D> Texture2D::Solid(Color c, int size) {
    auto t = Create(size, size);
    t->Fill(c);
    t->Apply();
    return t;
}

std::shared_ptr<Texture2D> Texture2D::Checker(Color a, Color b, int size, int cells) {
    auto t = Create(size, size);
    // Both max calls matter: the inner one avoids dividing by zero cells, the outer one keeps the
    // cell at 1 or more when there are more cells than pixels. Size 64 with 8 cells gives 8 pixels
    // per cell.
    int cell = std::max(1, size / std::max(1, cells));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) t->SetPixel(x, y, ((x / cell + y / cell) % 2) ? b : a);
    t->Apply();
    return t;
}

std::shared_ptr<Texture2D> Texture2D::whiteTexture() {
    // Built on first use and then shared by all callers, so painting on it would change it for
    // everyone.
    static auto t = Solid(Color::white());
    return t;
}
std::shared_ptr<Texture2D> Texture2D::blackTexture() {
    static auto t = Solid(Color::black());
    return t;
}

Cubemap::Cubemap(int size) {
    width_ = height_ = std::max(1, size);
    for (auto& f : faces_) f.assign(static_cast<size_t>(width_) * width_, Color32(128, 128, 128, 255));
    // Four bytes per pixel on six faces, without mips.
    memoryBytes_ = static_cast<size_t>(width_) * width_ * 4 * 6;
}

void Cubemap::SetPixel(CubemapFace face, int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= width_) return;
    faces_[static_cast<int>(face)][static_cast<size_t>(y) * width_ + x] = Color32(c);
}

Color Cubemap::GetPixel(CubemapFace face, int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, width_ - 1);
    return static_cast<Color>(faces_[static_cast<int>(face)][static_cast<size_t>(y) * width_ + x]);
}

std::shared_ptr<Cubemap> Cubemap::Gradient(Color zenith, Color horizon, Color ground, int size) {
    auto c = std::make_shared<Cubemap>(size);
    auto shade = [&](float upness) {
        // The square root makes the colour leave the horizon quickly: an upness of 0.25 is already
        // halfway to the zenith.
        return upness >= 0 ? Color::Lerp(horizon, zenith, std::sqrt(upness)) : Color::Lerp(horizon, ground, std::sqrt(-upness));
    };
    for (int f = 0; f < 6; ++f)
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Texel centres mapped to -1..1 across the face: for size 16, x = 0 gives -0.9375.
                float s = (x + 0.5f) / size * 2 - 1, t = (y + 0.5f) / size * 2 - 1;
                float up;
                // Faces 2 and 3 are PositiveY and NegativeY, each filled with one flat colour. On
                // the sides, up is the height of the normalised direction through the texel.
                if (f == 2) up = 1.0f;
                else if (f == 3) up = -1.0f;
                else up = -t / std::sqrt(1 + s * s + t * t);  // GL side faces run top to bottom
                c->SetPixel(static_cast<CubemapFace>(f), x, y, shade(up));
            }
    return c;
}

namespace {
std::map<std::string, std::shared_ptr<Texture>>& Cache() {
    static std::map<std::string, std::shared_ptr<Texture>> c;
    return c;
}
} // namespace

std::shared_ptr<Texture2D> TextureCache::Load(const std::string& path, const ImageCodec::Limits& limits) {
    // An entry that isn't a Texture2D, such as a cubemap, counts as a miss, and a successful load
    // then replaces it under the same key.
    if (auto hit = std::dynamic_pointer_cast<Texture2D>(Get(path))) return hit;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogWarning("Texture not found: " + path);
        return nullptr;
    }
    in.seekg(0, std::ios::end);
    auto size = static_cast<size_t>(in.tellg());
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > limits.maxBytes) {
        Debug::LogError("Texture file too large: " + path);
        return nullptr;
    }
    in.seekg(0);
    std::vector<uint8_t> bytes(size);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    auto tex = Texture2D::Create(1, 1);
    std::string err;
    if (!tex->LoadImage(bytes, limits, &err)) {
        Debug::LogError("Texture " + path + " unreadable: " + err);
        return nullptr;
    }
    tex->name = path;
    // Reached only after a successful decode, so failures aren't cached and the next call tries
    // the file again.
    Put(path, tex);
    return tex;
}

void TextureCache::Put(const std::string& key, std::shared_ptr<Texture> tex) { Cache()[key] = std::move(tex); }

std::shared_ptr<Texture> TextureCache::Get(const std::string& key) {
    auto it = Cache().find(key);
    return it == Cache().end() ? nullptr : it->second;
}

int TextureCache::Sweep() {
    int n = 0;
    for (auto it = Cache().begin(); it != Cache().end();) {
        // A count of 1 is the cache's own reference. Erasing it destroys the texture, which also
        // releases it in Graphics.
        if (it->second.use_count() == 1) {
            it = Cache().erase(it);
            ++n;
        } else {
            ++it;
        }
    }
    return n;
}

void TextureCache::Clear() { Cache().clear(); }
size_t TextureCache::Count() { return Cache().size(); }

} // namespace Engine

#pragma once
// CPU-side textures. Pixels stay readable; the renderer uploads them when `version` changes.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/ImageCodec.h"
#include "engine/math/Color.h"

namespace Engine {

enum class TextureFormat { ARGB32, RGBA32, RGB24, Alpha8 };
enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture {
public:
    virtual ~Texture();
    int width() const { return width_; }
    int height() const { return height_; }
    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    // Bumped by Apply(); the renderer re-uploads when it differs from what it holds.
    uint64_t version() const { return version_; }
    uint64_t id() const { return id_; }
    size_t MemoryBytes() const { return memoryBytes_; }

protected:
    Texture();
    int width_ = 0, height_ = 0;
    uint64_t version_ = 1;
    size_t memoryBytes_ = 0;

private:
    uint64_t id_;
};

class Texture2D : public Texture {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);
    static std::shared_ptr<Texture2D> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                                             bool mipChain = true) {
        return std::make_shared<Texture2D>(width, height, format, mipChain);
    }
    TextureFormat format() const { return format_; }
    bool mipmaps() const { return mipChain_; }

    // Pixel (0,0) is the bottom-left one; rows run from the bottom up.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // Bilinear sample at normalised (u, v) between texel centres; the wrap mode decides the edges.
    Color GetPixelBilinear(float u, float v) const;
    std::vector<Color> GetPixels() const;
    void SetPixels(const std::vector<Color>& colors);
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    void SetPixels32(std::vector<Color32> colors);
    void Fill(Color c);
    void Reinitialize(int width, int height);
    void Apply() { ++version_; }

    // Decodes PNG or JPEG bytes into this texture, taking the image's size. False (texture unchanged) on bad data.
    bool LoadImage(const std::vector<uint8_t>& bytes, const ImageCodec::Limits& limits = {}, std::string* error = nullptr);
    std::vector<uint8_t> EncodeToPNG() const;
    std::vector<uint8_t> EncodeToJPG(int quality = 75) const;
    // Top-down RGBA8 rows, as image files hold them.
    Image ToImage() const;

    // Procedural textures the content builds from.
    static std::shared_ptr<Texture2D> Solid(Color c, int size = 4);
    static std::shared_ptr<Texture2D> Checker(Color a, Color b, int size = 64, int cells = 8);
    static std::shared_ptr<Texture2D> whiteTexture();
    static std::shared_ptr<Texture2D> blackTexture();

private:
    TextureFormat format_;
    bool mipChain_;
    std::vector<Color32> pixels_;
    void UpdateMemory();
};

enum class CubemapFace { PositiveX, NegativeX, PositiveY, NegativeY, PositiveZ, NegativeZ };

// Six square faces; used for the scene's reflection cube map.
class Cubemap : public Texture {
public:
    explicit Cubemap(int size);
    void SetPixel(CubemapFace face, int x, int y, Color c);
    Color GetPixel(CubemapFace face, int x, int y) const;
    const std::vector<Color32>& Face(CubemapFace f) const { return faces_[static_cast<int>(f)]; }
    void Apply() { ++version_; }
    // A vertical gradient from `ground` through `horizon` to `zenith`.
    static std::shared_ptr<Cubemap> Gradient(Color zenith, Color horizon, Color ground, int size = 16);

private:
    std::array<std::vector<Color32>, 6> faces_;
};

// Textures by name; Texture2D::Load* goes through here so "unload unused assets" can drop what nobody holds.
class TextureCache {
public:
    static std::shared_ptr<Texture2D> Load(const std::string& path, const ImageCodec::Limits& limits = {});
    static void Put(const std::string& key, std::shared_ptr<Texture> tex);
    static std::shared_ptr<Texture> Get(const std::string& key);
    // Drops entries held by nothing else; returns how many went.
    static int Sweep();
    static void Clear();
    static size_t Count();
};

} // namespace Engine

#pragma once
// A named region of a texture, and an atlas: named sprites kept in the order they were added.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/DrawList.h"

namespace Engine::UI {

struct Sprite {
    std::string name;
    TexturePtr texture;
    Rect region;              // pixels in the texture, from its bottom-left
    Vector4 border{0, 0, 0, 0};  // left, bottom, right, top, for sliced drawing
    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};  // normalised, from the bottom-left; world-space sprites turn about it

    Rect uv() const;
    Vector2 size() const { return {region.width, region.height}; }
};
using SpritePtr = std::shared_ptr<const Sprite>;

class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name = {}) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    // Adds or replaces a sprite; a replaced one keeps its place in the order.
    void Add(SpritePtr sprite);
    SpritePtr GetSprite(const std::string& name) const;
    bool HasSprite(const std::string& name) const { return GetSprite(name) != nullptr; }
    const std::vector<SpritePtr>& sprites() const { return sprites_; }
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    TexturePtr texture() const { return texture_; }
    void SetTexture(TexturePtr t) { texture_ = std::move(t); }

private:
    std::string name_;
    std::vector<SpritePtr> sprites_;
    TexturePtr texture_;
};
using SpriteAtlasPtr = std::shared_ptr<SpriteAtlas>;

} // namespace Engine::UI

/*
 * Converts a sprite's pixel region to texture coordinates and keeps an atlas list with one sprite
 * per name, searched from the front.
 */
#include "engine/ui/Sprite.h"

namespace Engine::UI {

Rect Sprite::uv() const {
    if (!texture || texture->width() == 0 || texture->height() == 0) return {0, 0, 1, 1};
    float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // A region starting at pixel 64 of a 256-wide texture starts at 0.25.
    return {region.x / w, region.y / h, region.width / w, region.height / h};
}

void SpriteAtlas::Add(SpritePtr sprite) {
    if (!sprite) return;
    for (auto& s : sprites_)
        if (s->name == sprite->name) {
            s = std::move(sprite);
            return;
        }
    sprites_.push_back(std::move(sprite));
}

SpritePtr SpriteAtlas::GetSprite(const std::string& name) const {
    for (auto& s : sprites_)
        if (s->name == name) return s;
    return nullptr;
}

} // namespace Engine::UI

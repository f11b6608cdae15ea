/*
 * Keeps sprite atlases in one map by name and resolves "Atlas/Sprite" paths against it.
 */
#include "engine/ui/Atlases.h"

#include <map>

namespace Engine::UI {

namespace {
std::map<std::string, SpriteAtlasPtr>& All() {
    static std::map<std::string, SpriteAtlasPtr> m;
    return m;
}
} // namespace

void Atlases::Register(SpriteAtlasPtr atlas) {
    // A later atlas of the same name replaces the earlier one; null is ignored.
    if (atlas) All()[atlas->name()] = std::move(atlas);
}

SpriteAtlasPtr Atlases::Find(const std::string& name) {
    auto it = All().find(name);
    return it == All().end() ? nullptr : it->second;
}

SpritePtr Atlases::FindSprite(const std::string& path) {
    // The first slash splits the path, so "A/b/c" looks for sprite "b/c" in atlas "A".
    auto slash = path.find('/');
    if (slash == std::string::npos) return nullptr;
    auto atlas = Find(path.substr(0, slash));
    return atlas ? atlas->GetSprite(path.substr(slash + 1)) : nullptr;
}

std::vector<std::string> Atlases::Names() {
    std::vector<std::string> out;
    // The map is ordered, so the names come out sorted.
    for (auto& [k, v] : All()) out.push_back(k);
    return out;
}

} // namespace Engine::UI

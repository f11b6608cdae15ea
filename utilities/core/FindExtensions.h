#pragma once
// Finding scene objects by name, by a path of names or by layer. Each search has its own fixed
// order; several take the children last first, which decides between equal names.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Utilities {

class FindExtensions {
public:
    // Children last first, each child's own descendants before the child; never the object itself.
    static Engine::GameObject* FindChild(const Engine::GameObject* object, std::string_view aName);
    static Engine::GameObject* FindChildSimple(const Engine::GameObject* object, std::string_view aName);
    static std::vector<Engine::GameObject*> FindChildObjects(const Engine::GameObject* object);
    // Every active object of the loaded scenes (and those kept across loads) with one of the names.
    static std::vector<Engine::GameObject*> FindChildObjects(const Engine::GameObject* object, const std::vector<std::string>& names);
    static Engine::GameObject* FindChildAbsolute(Engine::GameObject* object, const std::vector<std::string>& aNameList);
    static Engine::GameObject* FindChildAbsoluteFrom(Engine::GameObject* object, const std::vector<std::string>& aNameList, size_t index);
    // Active objects on the layer in the reverse of the search order; nothing (not empty) when none.
    static std::optional<std::vector<Engine::GameObject*>> FindObjectsWithLayer(int aLayer);
    // Climbs while the parents are on the layer, at most 15 levels.
    static Engine::GameObject* FindTopParentInCurrentLayer(Engine::GameObject* object, int aLayer);
    // Pre-order: the target first, then each child's subtree in index order.
    static Engine::Transform* SearchTransform(Engine::Transform* target, std::string_view name);
};

} // namespace Utilities

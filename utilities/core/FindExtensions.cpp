/*
 * Walks transform hierarchies and the scenes to find objects by name, by a path of names or by
 * layer. FindChild and SearchTransform recurse through all descendants, while FindChildSimple
 * looks at direct children and is the single step of the path search. The scene-wide searches go
 * through ForEachGameObject and keep the active objects that match.
 */
#include "utilities/core/FindExtensions.h"

#include <algorithm>

#include "engine/core/SceneQuery.h"

namespace Utilities {

using Engine::GameObject;
using Engine::Transform;

GameObject* FindExtensions::FindChild(const GameObject* object, std::string_view aName) {
    if (!object || aName.empty()) return nullptr;
    const auto& children = object->transform()->children();
    for (size_t i = children.size(); i-- > 0;) {
        GameObject* child = children[i]->gameObject();
        // Deeper matches win: if child B itself holds a child named B, a search for B returns the
        // inner one.
        if (auto* deeper = FindChild(child, aName)) return deeper;
        if (child->name() == aName) return child;
    }
    return nullptr;
}

GameObject* FindExtensions::FindChildSimple(const GameObject* object, std::string_view aName) {
    const auto& children = object->transform()->children();
    for (size_t i = children.size(); i-- > 0;)
        if (children[i]->gameObject()->name() == aName) return children[i]->gameObject();
    return nullptr;
}

std::vector<GameObject*> FindExtensions::FindChildObjects(const GameObject* object) {
    std::vector<GameObject*> out;
    const auto& children = object->transform()->children();
    for (size_t i = children.size(); i-- > 0;) out.push_back(children[i]->gameObject());
    return out;
}

// The object argument is unused; unlike the overload above, this one is not limited to its
// children.
std::vector<GameObject*> FindExtensions::FindChildObjects(const GameObject*, const std::vector<std::string>& names) {
    std::vector<GameObject*> out;
    Engine::ForEachGameObject([&](GameObject& go) {
        if (go.activeInHierarchy() && std::find(names.begin(), names.end(), go.name()) != names.end()) out.push_back(&go);
    }, false);
    return out;
}

GameObject* FindExtensions::FindChildAbsolute(GameObject* object, const std::vector<std::string>& aNameList) {
    return FindChildAbsoluteFrom(object, aNameList, 0);
}

GameObject* FindExtensions::FindChildAbsoluteFrom(GameObject* object, const std::vector<std::string>& aNameList, size_t index) {
    if (index >= aNameList.size()) return object;
    // There is no backtracking. Of two children named Arm the later one is taken, and the result
    // is null if it lacks the next name, even when the earlier Arm has it.
    GameObject* next = FindChildSimple(object, aNameList[index]);
    return next ? FindChildAbsoluteFrom(next, aNameList, index + 1) : nullptr;
}

std::optional<std::vector<GameObject*>> FindExtensions::FindObjectsWithLayer(int aLayer) {
    std::vector<GameObject*> out;
    Engine::ForEachGameObject([&](GameObject& go) {
        if (go.activeInHierarchy() && go.layer() == aLayer) out.push_back(&go);
    }, false);
    if (out.empty()) return std::nullopt;
    std::reverse(out.begin(), out.end());
    return out;
}

GameObject* FindExtensions::FindTopParentInCurrentLayer(GameObject* object, int aLayer) {
    Transform* root = object->transform()->root();
    Transform* current = object->transform();
    int budget = 15;
    // Stopping at the root means parent is never null in the loop. The object's own layer is not
    // tested, so an object whose direct parent is on another layer is returned itself.
    while (current != root) {
        Transform* parent = current->parent();
        if (parent->gameObject()->layer() != aLayer) break;
        current = parent;
        if (--budget == 0) break;
    }
    return current->gameObject();
}

Transform* FindExtensions::SearchTransform(Transform* target, std::string_view name) {
    if (target->gameObject()->name() == name) return target;
    for (auto* child : target->children())
        if (auto* found = SearchTransform(child, name)) return found;
    return nullptr;
}

} // namespace Utilities

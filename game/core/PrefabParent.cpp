/*
 * Creates the copy as a child of this object and remembers it for removal.
 */
#include "game/core/PrefabParent.h"

#include "engine/core/GameObject.h"
#include "utilities/core/TransformExtensions.h"

namespace Game {

void PrefabParent::Work() {
    Engine::GameObject* copy = Engine::Instantiate(prefab, transform());
    // When no copy was made, `temp` keeps pointing at the earlier one.
    if (!copy) return;
    Utilities::TransformExtensions::Reset(copy->transform(), true);
    temp = Engine::Ref<Engine::GameObject>(copy);
}

// Removes only the copy `temp` refers to; ones made by earlier Work calls stay.
void PrefabParent::Clear() {
    if (temp) Engine::Object::DestroyImmediate(temp.Get());
}

} // namespace Game

#pragma once
// Lets a canvas take pointer hits. Raycasters are added and removed with the component.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Engine { class GameObject; }

namespace Engine::UI {

class Canvas;

class GraphicRaycaster : public Component {
    ROADVEX_TYPE(GraphicRaycaster)
public:
    // The topmost hit-testable graphic's object under the point (UI space), or none. Graphics
    // on `ignore` or below it are looked through.
    GameObject* Raycast(Vector2 screenPoint, const GameObject* ignore = nullptr) const;
    Canvas* canvas() const;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine::UI

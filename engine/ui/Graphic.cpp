/*
 * Combines a graphic's own colour, its tint and the alpha handed down by groups.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

Color Graphic::DrawColor(float alpha) const {
    Color c = color * tint_;
    // Alpha 0.8 under a group at 0.5 draws at 0.4.
    c.a *= alpha;
    return c;
}

RectTransform* Graphic::rectTransform() { return RectOf(gameObject()); }

void Graphic::Awake() { RectOf(gameObject()); }

} // namespace Engine::UI

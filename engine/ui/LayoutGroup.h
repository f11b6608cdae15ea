#pragma once
// Base of the layout groups. The UI system calls the four hooks each frame: inputs bottom-up,
// then placement top-down, horizontal first. Children place through SetChildAlongAxis.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/DrawList.h"

namespace Engine::UI {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
    ROADVEX_TYPE(LayoutGroup)
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Collects the active children that take part (not ignoring layout).
    virtual void CalculateLayoutInputHorizontal();
    virtual void CalculateLayoutInputVertical() {}
    virtual void SetLayoutHorizontal() {}
    virtual void SetLayoutVertical() {}

    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    RectTransform* rectTransform();

protected:
    // Places a child on one axis (0 = x from the left edge, 1 = y from the top edge).
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static float PreferredSize(RectTransform* child, int axis);
    std::vector<RectTransform*> rectChildren_;
};

// Per-child sizes for layout groups; ignoreLayout takes the child out.
class LayoutElement : public Component {
    ROADVEX_TYPE(LayoutElement)
public:
    bool ignoreLayout = false;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

} // namespace Engine::UI

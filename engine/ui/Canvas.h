#pragma once
// A screen-space root of UI. Root canvases draw and take hits in sorting order (higher on top).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine::UI {

class UICamera;
class RectTransform;

class Canvas : public Component {
    ROADVEX_TYPE(Canvas)
public:
    int sortingOrder = 0;
    // A canvas inside another that draws (and takes hits) in its own sorting order, such as an
    // open dropdown list that must cover its later siblings.
    bool overrideSorting = false;
    // With a camera set, the canvas shows only while that camera is enabled.
    Ref<UICamera> worldCamera;

    float scaleFactor() const { return scaleFactor_; }
    bool isRootCanvas() const;
    // Root canvases and nested ones with their own sorting are drawn and hit-tested on their own.
    bool drawsOnItsOwn() const { return overrideSorting || isRootCanvas(); }
    bool Visible() const;
    // Sizes the root rect to the screen (divided by the scaler's factor).
    void UpdateRoot();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1;
};

} // namespace Engine::UI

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
    // With a camera set, the canvas shows only while that camera is enabled.
    Ref<UICamera> worldCamera;

    float scaleFactor() const { return scaleFactor_; }
    bool isRootCanvas() const;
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

/*
 * Fits root canvases to the screen and decides whether a canvas shows. UpdateRoot takes the factor
 * from the CanvasScaler, if there is one, and sizes the root so that its units times that factor
 * fill the screen.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {

float CanvasScaler::ComputeScale(int w, int h) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0)
        return scaleFactor > 0 ? scaleFactor : 1.0f;
    // Blending in logarithms makes doubling and halving cancel out: twice the reference width and
    // half its height at match 0.5 give 1, where a plain average would give 1.25.
    float lw = std::log2(static_cast<float>(w) / referenceResolution.x);
    float lh = std::log2(static_cast<float>(h) / referenceResolution.y);
    return std::pow(2.0f, Mathf::Lerp(lw, lh, Mathf::Clamp01(matchWidthOrHeight)));
}

bool Canvas::isRootCanvas() const {
    for (Transform* p = transform()->parent(); p; p = p->parent())
        if (p->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

bool Canvas::Visible() const {
    if (!isActiveAndEnabled()) return false;
    // A canvas with no camera assigned passes; one whose assigned camera is gone or disabled is
    // hidden.
    if (worldCamera.Raw() && !(worldCamera && worldCamera->isActiveAndEnabled())) return false;
    return true;
}

void Canvas::UpdateRoot() {
    auto* rt = RectOf(gameObject());
    int w = UISystem::ScreenWidth(), h = UISystem::ScreenHeight();
    auto* scaler = GetComponent<CanvasScaler>();
    scaleFactor_ = scaler ? scaler->ComputeScale(w, h) : 1.0f;
    // A nested canvas records its factor but keeps its own rectangle and scale.
    if (!isRootCanvas()) return;
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = {0, 0};
    // With both anchors on one point, sizeDelta is the size itself: 1920 pixels at factor 1.5 give
    // 1280 units, which the local scale brings back to 1920.
    rt->sizeDelta = {w / scaleFactor_, h / scaleFactor_};
    transform()->SetLocalScale({scaleFactor_, scaleFactor_, 1});
}

void Canvas::Awake() {
    RectOf(gameObject());
    UpdateRoot();
}

void Canvas::OnEnable() { UISystem::RegisterCanvas(this); }
void Canvas::OnDisable() { UISystem::UnregisterCanvas(this); }

} // namespace Engine::UI

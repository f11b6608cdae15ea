/*
 * Computes a camera's pixel rectangle, matrices and point conversions, and keeps the list of
 * cameras that main() and allCameras() read. World points pass through view and clip space to the
 * viewport, then are scaled to the pixel rectangle; the way back reverses this. A camera joins the
 * list in Awake and leaves it in OnDestroy or its destructor.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Graphics.h"

namespace Engine {

namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> r;
    return r;
}
} // namespace

// Erasing again after OnDestroy finds nothing, so both may run.
Camera::~Camera() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void Camera::Awake() {
    if (!registered_) Registry().push_back(this), registered_ = true;
}

void Camera::OnDestroy() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    registered_ = false;
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Graphics::targetWidth()), h = static_cast<float>(Graphics::targetHeight());
    float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
    // Both edges are clamped before subtracting: on an 800-pixel target, x 0.5 with width 1 gives
    // 400 pixels starting at 400.
    float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
    return Rect(x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h);
}
// The floor of 1 keeps aspect() from dividing by zero when the rectangle is empty.
int Camera::pixelWidth() const { return std::max(1, Mathf::RoundToInt(pixelRect().width)); }
int Camera::pixelHeight() const { return std::max(1, Mathf::RoundToInt(pixelRect().height)); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / pixelHeight(); }

Matrix4x4 Camera::projectionMatrix() const {
    // Keeps near above zero and pushes far beyond it, since an empty depth range has no usable
    // projection.
    float n = std::max(0.001f, nearClipPlane), f = std::max(n + 0.001f, farClipPlane);
    if (orthographic) {
        float h = orthographicSize, w = h * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, n, f);
    }
    return Matrix4x4::Perspective(Mathf::Clamp(fieldOfView, 0.01f, 179.0f), aspect(), n, f);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one()).inverse();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    Vector4 clip = projectionMatrix() * Vector4(view.x, view.y, view.z, 1);
    // Avoids dividing by zero for a point in the camera's own plane, where perspective w is 0.
    float w = std::abs(clip.w) < 1e-8f ? 1e-8f : clip.w;
    return Vector3((clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, view.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
    float nx = vp.x * 2 - 1, ny = vp.y * 2 - 1;
    Vector3 view;
    if (orthographic) {
        float h = orthographicSize, w = h * aspect();
        view = Vector3(nx * w, ny * h, vp.z);
    } else {
        float t = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
        // Half the view's width at this depth is t * aspect * z: at 90 degrees t is 1, so z 10
        // with aspect 2 reaches 20 to each side.
        view = Vector3(nx * t * aspect() * vp.z, ny * t * vp.z, vp.z);
    }
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one()).MultiplyPoint3x4(view);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 vp) const {
    Rect r = pixelRect();
    return Vector3(r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect r = pixelRect();
    // An empty rectangle yields 0 instead of a division by zero.
    return Vector3(r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Ray Camera::ViewportPointToRay(Vector3 vp) const {
    Vector3 a = ViewportToWorldPoint(Vector3(vp.x, vp.y, nearClipPlane));
    Vector3 b = ViewportToWorldPoint(Vector3(vp.x, vp.y, nearClipPlane + 1));
    return Ray(a, b - a);
}

Ray Camera::ScreenPointToRay(Vector3 s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

Camera* Camera::main() {
    for (Camera* c : allCameras())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Registry())
        if (c->IsAlive() && c->isActiveAndEnabled()) out.push_back(c);
    // Stable, so cameras of equal depth keep their registration order, which also decides between
    // them in main().
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

} // namespace Engine

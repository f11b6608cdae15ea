#pragma once
// Cameras: perspective or orthographic, viewport rectangle, depth order, clear flags, culling
// mask, and conversions between world, viewport (0..1, bottom-left) and screen (pixels, bottom-left).
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

namespace Engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
    ROADVEX_TYPE(Camera)
public:
    ~Camera() override;
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units
    Rect rect = Rect(0, 0, 1, 1);
    float depth = 0;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = Color(0.19f, 0.3f, 0.47f, 1);
    int cullingMask = ~0;

    // Pixel rectangle on the screen.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    // z of a returned point is the distance in front of the camera, in world units.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    bool Sees(int layer) const { return (cullingMask >> (layer & 31)) & 1; }

    // The first enabled camera tagged "MainCamera".
    static Camera* main();
    // Enabled cameras on active objects, in depth order.
    static std::vector<Camera*> allCameras();

public:
    // Lifecycle.
    void Awake() override;
    void OnDestroy() override;

private:
    bool registered_ = false;
};

} // namespace Engine

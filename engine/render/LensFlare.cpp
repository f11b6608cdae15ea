/*
 * Offers one camera-facing quad to the billboard renderer while the flare is alive, enabled and
 * bright enough. Awake makes the additive material and registers the source, and OnDestroy takes
 * it off again. The quad is rebuilt from the current position and brightness at each call.
 */
#include "engine/render/LensFlare.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {

void LensFlare::Awake() {
    material_ = Material::Create("Particles/Additive");
    RegisterBillboards();
}

void LensFlare::OnDestroy() { UnregisterBillboards(); }

bool LensFlare::HasBillboards() const { return IsAlive() && isActiveAndEnabled() && brightness > 0.001f; }

int LensFlare::BillboardLayer() const { return gameObject()->layer(); }

Vector3 LensFlare::BillboardOrigin() const { return transform()->position(); }

MaterialPtr LensFlare::BillboardMaterial() const { return material_; }

int LensFlare::AppendBillboards(const BillboardView& view, std::vector<BillboardVertex>& out) const {
    Vector3 c = transform()->position();
    float b = brightness < 0 ? 0 : brightness;
    // Brightness scales both size and alpha, but only up to 1. With size 0.6 and brightness 0.5
    // the half side is 0.15 and alpha is halved; brightness 2 looks the same as 1.
    float hs = size * 0.5f * (b > 1 ? 1 : b);
    Color col = color * view.tint;
    col.a *= b > 1 ? 1 : b;
    Vector3 r = view.cameraRight * hs, u = view.cameraUp * hs;
    Vector3 a0 = c - r - u, a1 = c + r - u, a2 = c + r + u, a3 = c - r + u;
    // Two triangles share the diagonal a0 to a2 and are written out as six vertices, without
    // indices.
    out.push_back({a0, Vector2(0, 0), col});
    out.push_back({a1, Vector2(1, 0), col});
    out.push_back({a2, Vector2(1, 1), col});
    out.push_back({a0, Vector2(0, 0), col});
    out.push_back({a2, Vector2(1, 1), col});
    out.push_back({a3, Vector2(0, 1), col});
    return 1;
}

} // namespace Engine

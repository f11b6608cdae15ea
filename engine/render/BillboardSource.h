#pragma once
// Something drawn as camera-facing quads rebuilt every frame (particle systems). The renderer
// asks each registered source for its quads once per camera, far sources first.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"

namespace Engine {

struct BillboardVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

// The camera a source builds its quads for, and the material's tint.
struct BillboardView {
    Vector3 cameraPosition;
    Vector3 cameraRight, cameraUp;  // unit, in world space
    Color tint = Color::white();
};

class BillboardSource {
public:
    virtual ~BillboardSource();
    // False while nothing would show (dead, inactive, renderer off, no particles).
    virtual bool HasBillboards() const = 0;
    virtual int BillboardLayer() const = 0;
    // Where the source is, for drawing far ones first.
    virtual Vector3 BillboardOrigin() const = 0;
    virtual MaterialPtr BillboardMaterial() const = 0;
    // Appends two triangles per quad; returns the number of quads.
    virtual int AppendBillboards(const BillboardView& view, std::vector<BillboardVertex>& out) const = 0;

    static const std::vector<BillboardSource*>& All();

protected:
    void RegisterBillboards();
    void UnregisterBillboards();

private:
    bool registered_ = false;
};

} // namespace Engine

#pragma once
// The renderer's front end: walks the scene once per frame (cameras, renderers, lights, sky,
// particle systems, render settings), culls each camera's view, picks every surface's shader
// features, sorts and batches, and writes the frame description the backend draws. Visibility is
// decided here alone, so headless runs see what a window would.
#include <cstdint>
#include <vector>

#include "engine/render/FrameDescription.h"

namespace Engine {

class BillboardSource;
class Light;
class MaterialPropertyBlock;
class Renderer;
struct RenderStats;

class FrameBuilder {
public:
    // Marks each renderer's visibility and counts cameras and renderers in `stats` (zeroing the
    // rest). With `drawLists` it also gathers what each camera draws; without, the cameras get
    // their place on screen only (the null renderer draws nothing).
    void Build(FrameDescription& frame, RenderStats& stats, bool drawLists);

private:
    // One material slot of a visible renderer, before sorting.
    struct Surface {
        int features;
        const Material* material;
        const Mesh* mesh;
        int lightmap;          // -1 none
        uint64_t blockTexture;  // the property block's main texture, 0 none
        float distance;        // squared, to the nearest point of the box
        const MaterialPropertyBlock* block;
        DrawInstance instance;
    };

    void GatherLighting(FrameDescription& frame);
    void AddSurfaces(Renderer& r, const Mesh& mesh, const Matrix4x4& model, const Bounds& box, Vector3 cameraPosition);
    static DrawBatch BatchOf(const Surface& first, size_t firstInstance, size_t count);
    void BatchOpaque(DrawList& out);
    void BatchTransparent(DrawList& out);
    void GatherBillboards(FrameDescription& frame, CameraView& view, const Camera& camera);

    std::vector<Light*> points_;
    std::vector<Surface> opaque_, transparent_;
    std::vector<uint32_t> order_;
    std::vector<std::pair<float, BillboardSource*>> sources_;
    bool high_ = true, cubeReflection_ = false, flash_ = false;
};

} // namespace Engine

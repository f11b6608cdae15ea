#pragma once
// The renderer's front end: walks the scene once per frame (cameras, renderers, lights, sky,
// particle systems, render settings), culls each camera's view, picks every surface's shader
// features, sorts and batches, and writes the frame description the backend draws. Visibility is
// decided here alone, so headless runs see what a window would.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/FrameDescription.h"

namespace Engine {

class BillboardSource;
class Texture;
class Light;
class MaterialPropertyBlock;
class Renderer;
struct RenderStats;

// What run-time switches (weather, night, lightning) may turn on in a scene's surfaces.
struct ShaderReach {
    // A material value a switch may raise above zero, on materials of the named shader that
    // declare it ("_Wetness" on "Road", "_snowAmount" on "Standard").
    struct Value {
        std::string shader, property;
    };
    std::vector<Value> values;
    // A main texture a switch may put on materials of the named shader (the snowy road).
    struct MainTexture {
        std::string shader;
        const Texture* texture;
    };
    std::vector<MainTexture> mainTextures;
    // ShaderFeature bits a switch may add to every lit surface, alone or together (point lights
    // at night, a lightning flash).
    int litFeatures = 0;
    bool cubeReflection = false;  // a custom cube map may be switched in
};

class FrameBuilder {
public:
    // Every program the scene's surfaces (shown or not) may need under `reach`, each
    // combination of its switches included, and the sky's and the cameras' effects.
    static ShaderVariants Reachable(const ShaderReach& reach);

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
    bool high_ = true, cubeReflection_ = false;
    int litFeatures_ = 0;
};

} // namespace Engine

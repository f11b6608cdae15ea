#pragma once
// The renderer's front end: walks the scene once per frame (cameras, renderers, lights, sky,
// particle systems, render settings), culls each camera's view, picks every surface's shader
// features, sorts and batches, and writes the frame description the backend draws. Visibility is
// decided here alone, so headless runs see what a window would. So is the sun's shadow map: its
// type, the light's view over each camera's near range, and what casts into it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/FrameDescription.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"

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
    // combination of its switches included, the sun's and the clouds' shadows, and the sky's and the
    // cameras' effects.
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
    // The shadow map's square in the light's view round the camera's near range.
    void PlanShadow(CameraView& view, const Camera& camera);
    bool CastsShadow(Renderer& r) const;
    void AddCaster(const Mesh& mesh, const Matrix4x4& model, const Bounds& box);
    void FinishShadow(CameraView& view);

    std::vector<Light*> points_;
    std::vector<Surface> opaque_, transparent_;
    std::vector<uint32_t> order_;
    std::vector<std::pair<float, BillboardSource*>> sources_;
    bool high_ = true, cubeReflection_ = false;
    int litFeatures_ = 0;

    // The sun's shadows this frame: None when no pass is drawn.
    LightShadows shadowType_ = LightShadows::None;
    float shadowDistance_ = 0, shadowStrength_ = 1;
    int shadowResolution_ = 0;
    Vector3 lightDir_;
    bool sunShades_ = false;  // bright enough for shadows to show
    // This camera's plan: the light's axes, the view cut off at the shadow distance, the
    // square's centre in the light's axes, its half size, the nearest caster along the light
    // and how many surfaces read the map.
    bool shadowPlanned_ = false, cloudShadows_ = false;
    Vector3 lightX_, lightY_;
    Frustum nearRange_{Matrix4x4::identity()};
    float shadowX_ = 0, shadowY_ = 0, shadowZ_ = 0, shadowRadius_ = 0, casterNear_ = 0;
    int shadowReceivers_ = 0;
    std::vector<std::pair<const Mesh*, DrawInstance>> casters_;
};

} // namespace Engine

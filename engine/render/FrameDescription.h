#pragma once
// One frame as the renderer's backends receive it: per camera, what is visible, already culled,
// given its shader features, sorted and cut into batches. A backend draws it and decides nothing.
// Pointers are borrowed from the scene and hold for the frame being drawn only.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/BillboardSource.h"
#include "engine/render/Camera.h"
#include "engine/render/SkyLook.h"
#include "engine/render/SpriteBatch.h"

namespace Engine {

class Cubemap;
class Material;
class Mesh;
class Texture;

// What a surface's program does; each combination is one program.
namespace ShaderFeature {
constexpr int Unlit = 1;
constexpr int Transparent = 2;
constexpr int Road = 4;
constexpr int High = 8;
constexpr int Lightmap = 16;
constexpr int Glossy = 32;
constexpr int CubeReflection = 64;
constexpr int Untextured = 128;
constexpr int PointLights = 256;
constexpr int Windscreen = 512;
constexpr int Snow = 1024;
constexpr int Flash = 2048;  // a second directional light (a lightning flash) is on
constexpr int Shadows = 4096;       // the sun's shadow map darkens the sun's light
constexpr int SoftShadows = 8192;   // with Shadows: read through a wider filter
constexpr int CloudShadows = 16384; // clouds passing over darken the sun's light
} // namespace ShaderFeature

// One instance in a batch's vertex stream.
struct DrawInstance {
    float model[16];  // column-major local-to-world
    Color color;
    Color emission;  // alpha unused
    Vector4 lightmapScaleOffset;
};
static_assert(sizeof(DrawInstance) == 28 * sizeof(float), "instances are uploaded as they are");

// Consecutive instances drawn in one call: the same mesh, features, material and textures.
struct DrawBatch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    int features = 0;
    size_t firstInstance = 0, instanceCount = 0;
    // A property block's own main texture; zero when the material's is drawn. Material values
    // are then not shared with the batch before.
    uint64_t blockTexture = 0;
    const Texture* mainTexture = nullptr;  // null: plain white
    Vector4 mainTextureScaleOffset = Vector4(1, 1, 0, 0);
    float glossiness = 0, wetness = 0, snowAmount = 0;
    const Texture* lightmap = nullptr;  // set when the features hold Lightmap
    // The weather on a windscreen, when the features hold Windscreen.
    struct WindscreenLook {
        float rain = 0, snow = 0, wiperOpacity = 0, mist = 0, cleaned = 0, dirt = 0, wiperFrame = 0;
        const Texture* flipbook = nullptr;
    } windscreen;
};

struct DrawList {
    std::vector<DrawInstance> instances;
    std::vector<DrawBatch> batches;  // in drawing order
    void Clear() { instances.clear(), batches.clear(); }
};

struct PointLightData {
    Vector3 position;
    float range = 10;
    Color color;  // times intensity
};

// One particle system's quads for one camera.
struct BillboardBatch {
    const Texture* texture = nullptr;  // null: the renderer's soft dot
    bool additive = true;
    size_t firstVertex = 0, vertexCount = 0;
    int billboards = 0;
};

// The sun's shadow map for one camera, over its near range. No pass is drawn while
// `resolution` is 0.
struct ShadowPass {
    int resolution = 0;         // texels along each side
    bool soft = false;          // receivers carry SoftShadows
    Matrix4x4 viewProjection;   // world to the map's clip space
    float distance = 0;         // from the camera; shadows fade out before it
    float strength = 1;         // how much of the sun a shadow takes
    float normalBias = 0;       // world units receivers look up from, along their normal
    DrawList casters;           // one batch per mesh; only the model matrices count
};

// Cloud shadows on the ground: world XZ noise drifting with the sky's wind.
struct CloudShadowLook {
    Vector2 offset;      // in noise tiles
    float tileSize = 1;  // world units across one tile of the noise
    float coverage = 0;  // 0..1, as the sky's
    float darkness = 0;  // 0..1: how much of the sun a cloud takes at its thickest
};

// Sun rays over a camera's image: the bright sky near the sun smeared towards it.
struct SunRaysEffect {
    bool on = false;
    Vector2 sun;     // where the sun lands in the view, 0..1 from the bottom-left (may lie outside)
    Color color;     // times the strength
    float length = 0.85f;  // share of the way to the sun each ray reaches back
};

struct CameraView {
    int x = 0, y = 0, width = 0, height = 0;  // pixels, bottom-left origin
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color background;
    Matrix4x4 viewProjection;
    Vector3 position;
    bool drawSky = false;                // the dome goes between opaque and transparent draws
    std::vector<PointLightData> points;  // nearest first, at most kMaxPointLights
    DrawList opaque;                     // batches nearest first
    DrawList transparent;                // one instance per batch, back to front
    std::vector<BillboardBatch> billboards;  // far to near, after everything else
    ShadowPass shadow;                       // drawn before the camera's surfaces
    bool cloudShadows = false;               // surfaces carrying CloudShadows read `clouds`
    CloudShadowLook clouds;
    SunRaysEffect sunRays;                   // over the finished image
};

// Lighting that holds for every camera of the frame.
struct FrameLighting {
    Vector3 lightDirection = Vector3(0, -1, 0);
    Color lightColor;
    // The first other enabled directional light, when there is one.
    Vector3 flashDirection = Vector3(0, -1, 0);
    Color flashColor;
    Color ambient;
    float fogDensity = 0;  // zero: no fog
    bool fogSquared = false;
    Color fogColor;
    float reflectionIntensity = 1;
    const Cubemap* reflection = nullptr;  // set when surfaces reflect the custom cube map
};

struct FrameDescription {
    static constexpr int kMaxPointLights = 4;
    int width = 0, height = 0;
    FrameLighting lighting;
    SkyLook sky;
    // Cameras in depth order; only the first `cameraCount` belong to this frame (the rest keep
    // their storage for the next).
    std::vector<CameraView> cameras;
    size_t cameraCount = 0;
    std::vector<BillboardVertex> billboardVertices;  // every camera's quads
};

// Programs to build ahead of use (at scene load), so that nothing compiles mid-race.
// Each is drawn once with the textures it will be drawn with: a driver may finish a program for
// the kind of texture it samples.
struct ShaderVariants {
    struct Surface {
        int features = 0;
        const Texture* mainTexture = nullptr;
        const Texture* lightmap = nullptr;
        bool operator==(const Surface&) const = default;
    };
    struct Particles {
        bool additive = true;
        const Texture* texture = nullptr;
        bool operator==(const Particles&) const = default;
    };
    std::vector<Surface> scene;
    std::vector<Particles> particles;
    bool sky = false;  // every sky dome variant
    bool sunRays = false;
    bool shadowMap = false;  // the sun's shadow map's depth program
};

// The 2D layer over the frame: the sprite batch's quads as queued.
struct Frame2D {
    int width = 0, height = 0;
    const std::vector<SpriteVertex>& vertices;
    const std::vector<SpriteBatchRun>& runs;
};

} // namespace Engine

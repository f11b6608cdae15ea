#pragma once
// The renderer front: which backend draws (OpenGL or the null renderer), the frame's render and
// GUI passes hooked into the frame loop, read-back for screenshots, and GPU resource release.
// Each frame the front end describes what to draw (FrameBuilder); the backend only draws that.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct Frame2D;
struct FrameDescription;
struct ShaderReach;
struct ShaderVariants;

struct RenderStats {
    int frames = 0;
    int drawCalls = 0;     // last frame
    int triangles = 0;     // last frame
    int camerasDrawn = 0;  // last frame
    int renderersDrawn = 0;
    int particlesDrawn = 0;
    int quads2D = 0;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual std::string name() const = 0;
    virtual bool isNull() const = 0;
    // Draws every camera's view as described; adds its draw calls, triangles and particles to `stats`.
    virtual void DrawScene(const FrameDescription& frame, RenderStats& stats) = 0;
    // Draws the frame's queued 2D quads over it.
    virtual void Draw2D(const Frame2D& frame, RenderStats& stats) = 0;
    // Top-down RGBA8 of the last frame drawn; false when there is none.
    virtual bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) = 0;
    virtual void ReleaseTexture(uint64_t id) {}
    virtual void ReleaseMesh(uint64_t id) {}
    virtual void ReleaseUnused() {}
    // Waits until every queued draw is done (benchmarks time whole frames with it).
    virtual void Finish() {}
    // Builds the programs named now; returns how many it had to build.
    virtual int WarmUp(const ShaderVariants&) { return 0; }
};

class Graphics {
public:
    // The null renderer is in place until a window installs the OpenGL one.
    static RenderDevice& device();
    static void SetDevice(std::unique_ptr<RenderDevice> device);
    static void UseNullDevice();
    static bool isNull() { return device().isNull(); }

    // The size in pixels of what the renderer draws into (the screen sets it).
    static int targetWidth() { return targetWidth_; }
    static int targetHeight() { return targetHeight_; }
    static void SetTargetSize(int width, int height);

    // Adds the render and GUI passes to the frame loop (again after every Runtime::Reset).
    static void Install();
    // Draws the scene and the 2D layer now (what the hooks do each frame).
    static void RenderFrame();
    static const RenderStats& stats();
    static void Finish() { device().Finish(); }
    // Builds now the programs the scene's surfaces may need under `reach` (see FrameBuilder),
    // so the switches compile nothing when they come. Returns how many were built.
    static int WarmUpShaders(const ShaderReach& reach);

    static bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba);
    // Writes the last drawn frame as PNG; false (and a log line) when there is nothing to read.
    static bool SaveScreenshot(const std::string& path);

    // Frees GPU copies of dead textures and meshes and drops cached textures nobody holds.
    // Returns how many cached assets went.
    static int UnloadUnusedAssets();

    // Called from Texture and Mesh destructors.
    static void ReleaseTexture(uint64_t id);
    static void ReleaseMesh(uint64_t id);

private:
    static void DrawScene();
    static void Draw2D();
    static inline int targetWidth_ = 1280, targetHeight_ = 720;
};

} // namespace Engine

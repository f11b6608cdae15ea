/*
 * Holds the one render device and the state kept between frames, and passes each frame through it.
 * The scene pass has the FrameBuilder fill the kept frame description and then gives it to the
 * device; the 2D pass hands over the sprite batch's quads and empties the batch. Both run either
 * from the hooks set by Install or directly through RenderFrame. Screenshots and resource release
 * go to the same device.
 */
#include "engine/render/Graphics.h"

#include <cstdio>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/ImageCodec.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {
struct State {
    std::unique_ptr<RenderDevice> device = std::make_unique<NullRenderDevice>();
    RenderStats stats;
    FrameBuilder builder;
    FrameDescription frame;  // kept: its lists keep their storage from frame to frame
};
// Never freed: texture and mesh destructors may still run during static teardown.
State& S() {
    static State* s = new State;
    return *s;
}
} // namespace

RenderDevice& Graphics::device() { return *S().device; }

void Graphics::SetDevice(std::unique_ptr<RenderDevice> d) {
    // A null argument becomes a null renderer, so the pointer is never empty and the other methods
    // can dereference it unchecked.
    S().device = d ? std::move(d) : std::make_unique<NullRenderDevice>();
}

void Graphics::UseNullDevice() { SetDevice(nullptr); }

void Graphics::SetTargetSize(int width, int height) {
    targetWidth_ = width;
    targetHeight_ = height;
}

void Graphics::Install() {
    // The frame is counted here with the scene pass, so the GUI hook must not count it again.
    Runtime::AddHook(HookPhase::Render, [] { DrawScene(); ++S().stats.frames; }, 0);
    Runtime::AddHook(HookPhase::GUI, [] { Draw2D(); }, 1000);
}

void Graphics::RenderFrame() {
    DrawScene();
    Draw2D();
    ++S().stats.frames;
}

int Graphics::WarmUpShaders(const ShaderReach& reach) {
    // The null renderer has no programs to build, so the search for reachable variants is skipped.
    if (device().isNull()) return 0;
    return device().WarmUp(FrameBuilder::Reachable(reach));
}

void Graphics::DrawScene() {
    State& s = S();
    // The null renderer needs visibility only; the draw lists would go unread.
    s.builder.Build(s.frame, s.stats, !s.device->isNull());
    s.device->DrawScene(s.frame, s.stats);
}

void Graphics::Draw2D() {
    State& s = S();
    // The count has to be taken before Clear empties the batch.
    s.stats.quads2D = static_cast<int>(SpriteBatch::QuadCount());
    // Frame2D holds references to the batch's own vectors, so nothing may be queued or cleared
    // until the device returns.
    s.device->Draw2D(Frame2D{targetWidth_, targetHeight_, SpriteBatch::Vertices(), SpriteBatch::Runs()}, s.stats);
    // Without this, the same quads would be drawn again next frame.
    SpriteBatch::Clear();
}

const RenderStats& Graphics::stats() { return S().stats; }

bool Graphics::ReadPixels(int& w, int& h, std::vector<uint8_t>& rgba) { return S().device->ReadPixels(w, h, rgba); }

bool Graphics::SaveScreenshot(const std::string& path) {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    if (!ReadPixels(w, h, px)) {
        Debug::LogError("Screenshot: the " + S().device->name() + " renderer has no frame to read");
        return false;
    }
    // Alpha is every fourth byte from index 3: 3, 7, 11 and so on.
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;  // the window is opaque
    // A failed encoding becomes an empty vector, which the check below reports just like a failed
    // write. The pixels are moved out here; only the width and height are used afterwards.
    auto png = ImageCodec::EncodePng(Image{w, h, std::move(px)}).value_or(std::vector<uint8_t>{});
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (png.empty() || !out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
        Debug::LogError("Screenshot: cannot write " + path);
        return false;
    }
    Debug::Log("Screenshot saved: " + path + " (" + std::to_string(w) + "x" + std::to_string(h) + ")");
    return true;
}

int Graphics::UnloadUnusedAssets() {
    // The sweep goes first: textures destroyed by it report their ids through ReleaseTexture, and
    // the device then releases what is unused.
    int n = TextureCache::Sweep();
    S().device->ReleaseUnused();
    return n;
}

void Graphics::ReleaseTexture(uint64_t id) {
    S().device->ReleaseTexture(id);
}
void Graphics::ReleaseMesh(uint64_t id) {
    S().device->ReleaseMesh(id);
}

} // namespace Engine

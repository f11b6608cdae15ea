/*
 * Drives a frame through the GL passes and keeps programs, resources and passes behind Impl.
 * Create loads the GL entry points, builds the basic programs and sets up the passes; it gives no
 * device when loading or building fails. DrawScene takes each camera through shadow map, clear,
 * opaque, sky, transparent, particles and sun rays. It calls the scene pass's Forget after a pass
 * that used other programs, because the scene pass skips state it believes is still bound.
 * ReadPixels uses the size that DrawScene or Draw2D stored last. WarmUp runs the scene passes on a
 * one-pixel frame.
 */
#include "engine/render/gl/GLRenderDevice.h"

#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/FrameDescription.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/GL2DPass.h"
#include "engine/render/gl/GLParticlePass.h"
#include "engine/render/gl/GLPrograms.h"
#include "engine/render/gl/GLResources.h"
#include "engine/render/gl/GLScenePass.h"
#include "engine/render/gl/GLShadowPass.h"
#include "engine/render/gl/GLSkyPass.h"
#include "engine/render/gl/GLSunRaysPass.h"

namespace Engine {

using namespace GL;

struct GLRenderDevice::Impl {
    // Passes hold on to programs and resources, so those are made first and go last.
    GLPrograms programs;
    GLResources resources;
    GLScenePass scene{programs, resources};
    GLShadowPass shadows{programs, resources};
    GLSkyPass sky{programs, resources};
    GLParticlePass particles{programs, resources};
    GL2DPass overlay{programs, resources};
    GLSunRaysPass sunRays{programs};
    std::string rendererName;
    int width = 0, height = 0;  // of the last frame drawn
    // A triangle with no area, for drawing programs in. Last, so it goes first, while the
    // resources can still take its release.
    MeshPtr speck;
};

GLRenderDevice::GLRenderDevice() : impl_(std::make_unique<Impl>()) {}

// The context may already be gone when the process ends; the window releases us while it is current.
GLRenderDevice::~GLRenderDevice() = default;

std::unique_ptr<GLRenderDevice> GLRenderDevice::Create(GL::ProcLoader loader) {
    const char* missing = nullptr;
    if (!GL::Load(loader, &missing)) {
        Debug::LogError(std::string("OpenGL 3.3 is not available (missing ") + (missing ? missing : "?") + ")");
        return nullptr;
    }
    std::unique_ptr<GLRenderDevice> d(new GLRenderDevice());
    auto& I = *d->impl_;
    const char* renderer = reinterpret_cast<const char*>(GetString(GL_RENDERER));
    const char* version = reinterpret_cast<const char*>(GetString(GL_VERSION));
    I.rendererName = std::string(renderer ? renderer : "?") + " / " + (version ? version : "?");
    // Leaving here destroys d, which deletes whatever programs did build while the context is
    // still current.
    if (!I.programs.Load()) return nullptr;
    I.resources.Create();
    I.sky.Create();
    I.particles.Create();
    I.overlay.Create();
    return d;
}

std::string GLRenderDevice::name() const { return "OpenGL (" + impl_->rendererName + ")"; }

// Releasing only queues the id; the GL objects go in FreeDead, at the next DrawScene or
// ReleaseUnused.
void GLRenderDevice::ReleaseTexture(uint64_t id) { impl_->resources.ReleaseTexture(id); }
void GLRenderDevice::ReleaseMesh(uint64_t id) { impl_->resources.ReleaseMesh(id); }
void GLRenderDevice::ReleaseUnused() { impl_->resources.FreeDead(); }
void GLRenderDevice::Finish() { GL::Finish(); }

int GLRenderDevice::programsBuilt() const { return impl_->programs.linked(); }

// Returns how many programs this call linked, failed ones included. Variants already built are
// drawn again but add nothing, so repeating a successful warm-up gives 0.
int GLRenderDevice::WarmUp(const ShaderVariants& variants) {
    auto& I = *impl_;
    int before = I.programs.linked();
    // Linking is not the whole cost: drivers finish a program on its first draw (llvmpipe
    // generates its code then). So each one draws once, a triangle of no area into one pixel,
    // with the state the frame draws it in.
    if (!I.speck) {
        I.speck = std::make_shared<Mesh>();
        I.speck->vertices = {Vector3(), Vector3(), Vector3()};
        I.speck->triangles = {0, 1, 2};
        I.speck->UploadMeshData();
    }
    FrameDescription frame;
    frame.width = frame.height = 1;
    frame.cameraCount = 1;
    frame.cameras.resize(1);
    CameraView& v = frame.cameras[0];
    v.width = v.height = 1;
    for (const auto& surface : variants.scene) {
        // The list decides the GL state of the draw, so a transparent surface has to go where
        // blending is on and depth writes are off, as in a real frame.
        DrawList& list = surface.features & ShaderFeature::Transparent ? v.transparent : v.opaque;
        DrawBatch b;
        b.mesh = I.speck.get();
        b.features = surface.features;
        b.mainTexture = surface.mainTexture;
        b.lightmap = surface.lightmap;
        // Taken before the instance is pushed, so it is that instance's index: the third opaque
        // surface gets 2.
        b.firstInstance = list.instances.size();
        b.instanceCount = 1;
        list.batches.push_back(b);
        list.instances.push_back(DrawInstance{});
    }
    for (const auto& particles : variants.particles) {
        BillboardBatch b;
        b.texture = particles.texture;
        b.additive = particles.additive;
        // Six vertices per batch, with the start taken before the resize: the third batch begins
        // at 12 and the array grows to 18.
        b.firstVertex = frame.billboardVertices.size();
        b.vertexCount = 6;
        frame.billboardVertices.resize(frame.billboardVertices.size() + 6);
        v.billboards.push_back(b);
    }
    Enable(GL_SCISSOR_TEST);
    Scissor(0, 0, 1, 1);
    Viewport(0, 0, 1, 1);
    Enable(GL_DEPTH_TEST);
    DepthFunc(GL_LESS);
    DepthMask(GL_TRUE);
    Enable(GL_CULL_FACE);
    CullFace(GL_BACK);
    FrontFace(GL_CW);
    Disable(GL_BLEND);
    RenderStats unused;
    // Begin keeps pointers to frame and v, which are locals, so the scene pass needs another Begin
    // before it draws after this function.
    I.scene.Begin(frame, v);
    I.scene.DrawOpaque(unused);
    I.scene.DrawTransparent(unused);
    I.particles.Draw(frame, v, unused);
    if (variants.sky) {
        SkyLook look;
        // Two star values and two contrasts make four looks, as many as GLPrograms has sky
        // variants.
        for (int stars = 0; stars < 2; ++stars)
            for (int contrast = 0; contrast < 2; ++contrast) {
                look.stars = static_cast<float>(stars);
                look.contrast = contrast ? 1.2f : 1.0f;
                I.sky.Draw(v, look);
            }
    }
    if (variants.sunRays) {
        v.sunRays.on = true;
        I.sunRays.Draw(v);
    }
    if (variants.shadowMap) {
        // A map the size of a stamp: the first real one is made at its own size.
        CameraView map;
        map.shadow.resolution = 16;
        map.shadow.casters.batches.push_back(DrawBatch{.mesh = I.speck.get(), .instanceCount = 1});
        map.shadow.casters.instances.push_back(DrawInstance{});
        I.shadows.Draw(map, unused);
    }
    I.scene.Forget();
    Disable(GL_SCISSOR_TEST);
    BindVertexArray(0);
    return I.programs.linked() - before;
}

void GLRenderDevice::DrawScene(const FrameDescription& frame, RenderStats& stats) {
    auto& I = *impl_;
    I.resources.FreeDead();
    I.width = frame.width;
    I.height = frame.height;
    // Clear obeys the scissor rectangle and the write masks, so these are reset before the whole
    // target is wiped.
    Disable(GL_SCISSOR_TEST);
    Viewport(0, 0, frame.width, frame.height);
    ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    DepthMask(GL_TRUE);
    ClearColor(0, 0, 0, 1);
    Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    Enable(GL_DEPTH_TEST);
    DepthFunc(GL_LESS);
    Enable(GL_CULL_FACE);
    CullFace(GL_BACK);
    FrontFace(GL_CW);

    for (size_t c = 0; c < frame.cameraCount; ++c) {
        const CameraView& v = frame.cameras[c];
        // The shadow map comes first, since the clear and the draws below need the camera's own
        // viewport and scissor, which are set after it.
        bool shadowMap = I.shadows.Draw(v, stats);
        Viewport(v.x, v.y, v.width, v.height);
        Enable(GL_SCISSOR_TEST);
        Scissor(v.x, v.y, v.width, v.height);
        // With depth writes off, the clear below would leave the old depth in place.
        DepthMask(GL_TRUE);
        switch (v.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::Depth:
            // Colour stays as it is for both: a Depth camera draws over the earlier cameras, and a
            // Skybox one relies on the dome drawn later when drawSky is set.
            Clear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::SolidColor:
            ClearColor(v.background.r, v.background.g, v.background.b, v.background.a);
            Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
        }
        I.scene.Begin(frame, v, shadowMap ? I.shadows.map() : 0);
        // DrawTransparent leaves blending on, so the next camera has to turn it off before its
        // opaque batches.
        Disable(GL_BLEND);
        I.scene.DrawOpaque(stats);
        // The dome after the opaque surfaces: only the pixels they left pay for it.
        if (v.drawSky) {
            I.sky.Draw(v, frame.sky);
            I.scene.Forget();
        }
        I.scene.DrawTransparent(stats);
        if (I.particles.Draw(frame, v, stats)) I.scene.Forget();
        if (v.sunRays.on) {
            I.sunRays.Draw(v);
            I.scene.Forget();
        }
    }
    BindVertexArray(0);
    Disable(GL_SCISSOR_TEST);
}

void GLRenderDevice::Draw2D(const Frame2D& frame, RenderStats& stats) {
    impl_->width = frame.width;
    impl_->height = frame.height;
    impl_->overlay.Draw(frame, stats);
}

bool GLRenderDevice::ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) {
    width = impl_->width;
    height = impl_->height;
    if (width < 1 || height < 1) return false;
    std::vector<uint8_t> raw(static_cast<size_t>(width) * height * 4);
    PixelStorei(GL_PACK_ALIGNMENT, 1);
    Finish();
    // The GL:: prefix is needed because the bare name would find this member function.
    GL::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    if (GetError() != GL_NO_ERROR) return false;
    rgba.resize(raw.size());
    size_t row = static_cast<size_t>(width) * 4;
    // GL hands back the bottom row first and the caller gets the top one first: with height 3,
    // output row 0 comes from raw row 2.
    for (int y = 0; y < height; ++y) std::memcpy(rgba.data() + y * row, raw.data() + (height - 1 - y) * row, row);
    return true;
}

} // namespace Engine

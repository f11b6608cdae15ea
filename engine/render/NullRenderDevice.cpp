/*
 * Fills in a frame's statistics and visibility flags without drawing: the scene pass goes through
 * the registered renderers, and the 2D pass reports the queued quads and empties the batch.
 */
#include "engine/render/NullRenderDevice.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteBatch.h"

namespace Engine {

void NullRenderDevice::RenderScene(RenderStats& stats) {
    auto cameras = Camera::allCameras();
    stats.camerasDrawn = static_cast<int>(cameras.size());
    stats.drawCalls = 0;
    stats.triangles = 0;
    int drawn = 0;
    for (Renderer* r : Renderer::All()) {
        bool seen = false;
        // One camera that sees the layer is enough; bounds are not tested here.
        if (r->IsAlive() && r->isActiveAndEnabled())
            for (Camera* c : cameras) seen = seen || c->Sees(r->layer());
        r->isVisibleFlag = seen;
        drawn += seen ? 1 : 0;
    }
    stats.renderersDrawn = drawn;
}

void NullRenderDevice::Render2D(RenderStats& stats) {
    stats.quads2D = static_cast<int>(SpriteBatch::QuadCount());
    SpriteBatch::Clear();
}

} // namespace Engine

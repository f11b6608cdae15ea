/*
 * Draws a camera view's billboard batches as blended triangles, each with its own program, texture
 * and slice of the frame's shared vertex array. Create() has to run first to set up the vertex
 * layout. Draw reports whether the view had any billboards, and switches depth writes and culling
 * back on when it ends.
 */
#include "engine/render/gl/GLParticlePass.h"

#include "engine/render/Graphics.h"

namespace Engine {

using namespace GL;

// Vertices are copied to the GPU byte for byte, so the struct must be exactly 3 position, 2 uv and
// 4 colour floats without padding.
static_assert(sizeof(BillboardVertex) == 9 * sizeof(float), "quads are uploaded as they are");

GLParticlePass::~GLParticlePass() {
    if (vbo_) DeleteBuffers(1, &vbo_);
    if (vao_) DeleteVertexArrays(1, &vao_);
}

void GLParticlePass::Create() {
    GenVertexArrays(1, &vao_);
    GenBuffers(1, &vbo_);
    BindVertexArray(vao_);
    BindBuffer(GL_ARRAY_BUFFER, vbo_);
    for (int a = 0; a < 3; ++a) EnableVertexAttribArray(a);
    const GLsizei stride = sizeof(BillboardVertex);
    VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BillboardVertex, position)));
    VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BillboardVertex, uv)));
    VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BillboardVertex, color)));
}

bool GLParticlePass::Draw(const FrameDescription& frame, const CameraView& view, RenderStats& stats) {
    if (view.billboards.empty()) return false;
    const FrameLighting& l = frame.lighting;
    Enable(GL_BLEND);
    // Depth is still tested but not written, so one particle can't hide another behind it.
    DepthMask(GL_FALSE);
    Disable(GL_CULL_FACE);
    BindVertexArray(vao_);
    for (const BillboardBatch& b : view.billboards) {
        GLProgram& p = programs_.Particles(b.additive);
        if (!p.id) continue;
        UseProgram(p.id);
        UniformMatrix4fv(p.Loc("uViewProj"), 1, GL_FALSE, view.viewProjection.m);
        Uniform3f(p.Loc("uCameraPos"), view.position.x, view.position.y, view.position.z);
        Uniform1f(p.Loc("uFogDensity"), l.fogDensity);
        p.SetColor3("uFogColor", l.fogColor);
        Uniform1i(p.Loc("uMainTex"), 0);
        resources_.Bind2D(0, b.texture ? b.texture : resources_.softDot());
        // Additive batches sum onto the picture and can only brighten it; the others mix by alpha.
        if (b.additive) BlendFunc(GL_ONE, GL_ONE);
        else BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        BindBuffer(GL_ARRAY_BUFFER, vbo_);
        // Only this batch's slice is uploaded, so the draw below starts at vertex 0, not at
        // firstVertex.
        BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.vertexCount * sizeof(BillboardVertex)),
                   frame.billboardVertices.data() + b.firstVertex, GL_STREAM_DRAW);
        DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(b.vertexCount));
        ++stats.drawCalls;
        stats.particlesDrawn += b.billboards;
    }
    // Depth clears obey this mask too, so leaving it off would keep the next clear from working.
    DepthMask(GL_TRUE);
    Enable(GL_CULL_FACE);
    Disable(GL_BLEND);
    return true;
}

} // namespace Engine

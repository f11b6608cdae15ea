/*
 * Draws the frame's queued quads in one pass with a single upload of all vertices, then one
 * indexed draw per run. Create() must run with a current context before Draw, as it makes the
 * vertex array that Draw binds. Runs are drawn in list order with the depth test off, so later
 * ones cover earlier ones.
 */
#include "engine/render/gl/GL2DPass.h"

#include <algorithm>

#include "engine/render/Graphics.h"

namespace Engine {

using namespace GL;

GL2DPass::~GL2DPass() {
    if (vbo_) DeleteBuffers(1, &vbo_);
    if (ebo_) DeleteBuffers(1, &ebo_);
    if (vao_) DeleteVertexArrays(1, &vao_);
}

void GL2DPass::Create() {
    GenVertexArrays(1, &vao_);
    GenBuffers(1, &vbo_);
    GenBuffers(1, &ebo_);
    BindVertexArray(vao_);
    BindBuffer(GL_ARRAY_BUFFER, vbo_);
    for (int a = 0; a < 3; ++a) EnableVertexAttribArray(a);
    VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), nullptr);
    VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
    VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
    // The element buffer binding is stored in the vertex array, so this has to come before the
    // array is unbound.
    BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    BindVertexArray(0);
}

void GL2DPass::Draw(const Frame2D& frame, RenderStats& stats) {
    const auto& verts = frame.vertices;
    GLProgram& ui = programs_.UI();
    if (verts.empty() || !ui.id) return;
    int W = frame.width, H = frame.height;
    Viewport(0, 0, W, H);
    Disable(GL_DEPTH_TEST);
    Disable(GL_CULL_FACE);
    Enable(GL_BLEND);
    BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    UseProgram(ui.id);
    Uniform2f(ui.Loc("uScreen"), static_cast<float>(W), static_cast<float>(H));
    BindVertexArray(vao_);
    BindBuffer(GL_ARRAY_BUFFER, vbo_);
    BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(SpriteVertex)), verts.data(), GL_STREAM_DRAW);
    size_t quads = verts.size() / 4;
    // The indices depend only on the quad count, so the buffer is rebuilt just when a frame needs
    // more quads than any before it; smaller frames use its front part.
    if (quads > eboQuads_) {
        std::vector<uint32_t> idx;
        idx.reserve(quads * 6);
        // Two triangles per quad sharing the diagonal from corner 0 to corner 2: quad 1 gives 4,
        // 5, 6 and 4, 6, 7.
        for (uint32_t q = 0; q < quads; ++q) idx.insert(idx.end(), {q * 4, q * 4 + 1, q * 4 + 2, q * 4, q * 4 + 2, q * 4 + 3});
        BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
        BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(), GL_STATIC_DRAW);
        eboQuads_ = quads;
    }
    Uniform1i(ui.Loc("uMainTex"), 0);
    for (const auto& run : frame.runs) {
        if (run.clipped) {
            Enable(GL_SCISSOR_TEST);
            // GL measures the scissor from the bottom: with H 720, a clip at y 100 and 50 high
            // starts at 570. Negative sizes are raised to 0 because GL rejects them.
            Scissor(static_cast<GLint>(run.clip.x), static_cast<GLint>(H - run.clip.y - run.clip.height),
                    static_cast<GLsizei>(std::max(0.0f, run.clip.width)), static_cast<GLsizei>(std::max(0.0f, run.clip.height)));
        } else {
            Disable(GL_SCISSOR_TEST);
        }
        resources_.Bind2D(0, run.texture.get());
        Uniform1i(ui.Loc("uAlphaOnly"), run.alphaTexture ? 1 : 0);
        // Six indices replace every four vertices: firstVertex 8 is quad 2, index 12, byte offset
        // 48.
        DrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.vertexCount / 4 * 6), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(run.firstVertex / 4 * 6 * sizeof(uint32_t)));
        ++stats.drawCalls;
    }
    Disable(GL_SCISSOR_TEST);
    Disable(GL_BLEND);
    Enable(GL_DEPTH_TEST);
    BindVertexArray(0);
}

} // namespace Engine

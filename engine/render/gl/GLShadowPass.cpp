/*
 * Renders the casters' depth into a texture that is remade when the asked resolution differs from
 * the last one. Draw has Ensure prepare the target, uploads the instances of all batches at once,
 * then issues one instanced draw per batch. An incomplete framebuffer sets broken_, and later
 * calls then give up without trying again.
 */
#include "engine/render/gl/GLShadowPass.h"

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GLResources.h"

namespace Engine {

using namespace GL;

GLShadowPass::~GLShadowPass() {
    if (fbo_) DeleteFramebuffers(1, &fbo_);
    if (depth_) DeleteTextures(1, &depth_);
}

bool GLShadowPass::Ensure(int size) {
    if (broken_) return false;
    if (depth_ && size_ == size) return true;
    if (!fbo_) GenFramebuffers(1, &fbo_);
    // The framebuffer object outlives a change of size; only its texture is replaced, and attached
    // again below.
    if (depth_) DeleteTextures(1, &depth_);
    size_ = size;
    // Linear comparison: each fetch gives the lit share of the 2x2 texels round the point.
    depth_ = MakeTargetTexture(GL_DEPTH_COMPONENT24, size, size, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, GL_LINEAR);
    // Acts on the bound texture, so MakeTargetTexture has to leave the new one bound. Without the
    // compare mode, sampler2DShadow lookups are undefined.
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    DrawBuffer(GL_NONE);
    ReadBuffer(GL_NONE);
    bool ok = CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        Debug::LogError("OpenGL renderer: the shadow map's framebuffer is incomplete; shadows are off");
        broken_ = true;
    }
    return ok;
}

bool GLShadowPass::Draw(const CameraView& view, RenderStats& stats) {
    const ShadowPass& s = view.shadow;
    if (s.resolution <= 0 || s.casters.batches.empty()) return false;
    GLProgram& p = programs_.Shadow();
    if (!p.id || !Ensure(s.resolution)) return false;
    BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    Disable(GL_SCISSOR_TEST);
    Viewport(0, 0, size_, size_);
    // Clear obeys the depth mask and the scissor, so both are set before it.
    DepthMask(GL_TRUE);
    Clear(GL_DEPTH_BUFFER_BIT);
    Disable(GL_BLEND);
    // Back faces only: the lit faces then sit a body's thickness in front of the depth kept.
    CullFace(GL_FRONT);
    UseProgram(p.id);
    UniformMatrix4fv(p.Loc("uViewProj"), 1, GL_FALSE, s.viewProjection.m);
    BindBuffer(GL_ARRAY_BUFFER, resources_.instanceBuffer());
    BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.casters.instances.size() * sizeof(DrawInstance)),
               s.casters.instances.data(), GL_STREAM_DRAW);
    for (const DrawBatch& b : s.casters.batches) resources_.DrawInstanced(*b.mesh, b.firstInstance, b.instanceCount, stats);
    CullFace(GL_BACK);
    BindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

} // namespace Engine

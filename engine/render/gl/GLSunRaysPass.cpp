/*
 * Adds sun rays over a view that is already drawn in the window's framebuffer. Draw copies colour
 * and depth into small textures, masks the bright sky, blurs the mask towards the sun and blends
 * the result back. Resize builds the textures and framebuffers for the view's size and Release
 * drops them. The index depthFormat_ is kept between frames, so the search for a depth format that
 * can be copied is not repeated once one works.
 */
#include "engine/render/gl/GLSunRaysPass.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/gl/GLResources.h"

namespace Engine {

using namespace GL;

namespace {

// A depth blit needs the window's own depth format; these are the ones it may have.
struct DepthFormat {
    GLint internal;
    GLenum format, type, attachment;
};
// Tried from first to last. A packed depth and stencil texture needs the combined attachment
// point, so that is stored with the format.
constexpr DepthFormat kDepthFormats[] = {
    {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, GL_DEPTH_STENCIL_ATTACHMENT},
    {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, GL_DEPTH_ATTACHMENT},
    {GL_DEPTH_COMPONENT32F, GL_DEPTH_COMPONENT, GL_FLOAT, GL_DEPTH_ATTACHMENT},
};
constexpr int kDepthFormatCount = sizeof kDepthFormats / sizeof kDepthFormats[0];

// Leaves the new framebuffer bound; Resize relies on this to attach the depth texture and to check
// completeness.
GLuint Framebuffer(GLuint color) {
    GLuint f = 0;
    GenFramebuffers(1, &f);
    BindFramebuffer(GL_FRAMEBUFFER, f);
    FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    return f;
}

void FullScreen(GLuint vao) {
    BindVertexArray(vao);
    DrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace

GLSunRaysPass::~GLSunRaysPass() {
    Release();
    if (vao_) DeleteVertexArrays(1, &vao_);
}

// Zeroing the size makes the next Resize rebuild even when the view has not changed, which a
// switch of depth format needs.
void GLSunRaysPass::Release() {
    for (GLuint* t : {&color_, &depth_, &mask_, &rays_})
        if (*t) DeleteTextures(1, t), *t = 0;
    for (GLuint* f : {&viewFbo_, &maskFbo_, &raysFbo_})
        if (*f) DeleteFramebuffers(1, f), *f = 0;
    width_ = height_ = 0;
}

bool GLSunRaysPass::Resize(int w, int h) {
    // The size is recorded before the targets are checked, so after a failure Release has to run,
    // or the next call would report success here.
    if (w == width_ && h == height_) return true;
    Release();
    width_ = w, height_ = h;
    // A 1920 by 1080 view gives 240 by 135; a view 5 pixels wide would give 0, which is raised to
    // 1.
    lowWidth_ = std::max(1, w / 8), lowHeight_ = std::max(1, h / 8);
    color_ = MakeTargetTexture(GL_RGBA8, lowWidth_, lowHeight_, GL_RGBA, GL_UNSIGNED_BYTE, GL_NEAREST);
    const DepthFormat& d = kDepthFormats[depthFormat_];
    depth_ = MakeTargetTexture(d.internal, lowWidth_, lowHeight_, d.format, d.type, GL_NEAREST);
    // Filtered linearly because the blur samples the mask between texels and the last step
    // enlarges the rays to the view's size.
    mask_ = MakeTargetTexture(GL_RGBA8, lowWidth_, lowHeight_, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR);
    rays_ = MakeTargetTexture(GL_RGBA8, lowWidth_, lowHeight_, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR);
    viewFbo_ = Framebuffer(color_);
    FramebufferTexture2D(GL_FRAMEBUFFER, d.attachment, GL_TEXTURE_2D, depth_, 0);
    bool ok = CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    maskFbo_ = Framebuffer(mask_);
    ok = ok && CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    raysFbo_ = Framebuffer(rays_);
    ok = ok && CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    BindFramebuffer(GL_FRAMEBUFFER, 0);
    return ok;
}

void GLSunRaysPass::Draw(const CameraView& v) {
    if (broken_ || v.width < 1 || v.height < 1) return;
    GLProgram& mask = programs_.SunRays(GLPrograms::SunRaysStep::Mask);
    GLProgram& blur = programs_.SunRays(GLPrograms::SunRaysStep::Blur);
    GLProgram& add = programs_.SunRays(GLPrograms::SunRaysStep::Add);
    if (!mask.id || !blur.id || !add.id) return;
    if (!vao_) GenVertexArrays(1, &vao_);

    // The view as drawn so far, colour and depth, brought down from the window's framebuffer;
    // a depth format the window's does not match is dropped for the next.
    for (int i = 0; i < 8 && GetError() != GL_NO_ERROR; ++i) {}
    // Ends after at most one round per remaining format, since a failed round moves depthFormat_
    // on. Errors left from earlier calls are drained above, as they would be taken for a failed
    // copy.
    for (;;) {
        if (Resize(v.width, v.height)) {
            BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
            BindFramebuffer(GL_DRAW_FRAMEBUFFER, viewFbo_);
            int x1 = v.x + v.width, y1 = v.y + v.height;
            BlitFramebuffer(v.x, v.y, x1, y1, 0, 0, lowWidth_, lowHeight_, GL_COLOR_BUFFER_BIT, GL_LINEAR);
            // Depth can only be copied with GL_NEAREST, and differing depth formats raise a GL
            // error, which is what the check below looks for.
            BlitFramebuffer(v.x, v.y, x1, y1, 0, 0, lowWidth_, lowHeight_, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
            if (GetError() == GL_NO_ERROR) break;
        }
        Release();
        BindFramebuffer(GL_FRAMEBUFFER, 0);
        if (++depthFormat_ == kDepthFormatCount) {
            Debug::LogError("OpenGL renderer: the window's depth cannot be read for sun rays; they stay off");
            broken_ = true;
            return;
        }
    }

    Disable(GL_DEPTH_TEST);
    Disable(GL_CULL_FACE);
    Disable(GL_SCISSOR_TEST);
    Disable(GL_BLEND);
    DepthMask(GL_FALSE);
    Viewport(0, 0, lowWidth_, lowHeight_);

    BindFramebuffer(GL_FRAMEBUFFER, maskFbo_);
    UseProgram(mask.id);
    // Unit 1 is filled first so that unit 0 stays active for the later binds, which set no unit of
    // their own.
    ActiveTexture(GL_TEXTURE1);
    BindTexture(GL_TEXTURE_2D, depth_);
    ActiveTexture(GL_TEXTURE0);
    BindTexture(GL_TEXTURE_2D, color_);
    Uniform1i(mask.Loc("uImage"), 0);
    Uniform1i(mask.Loc("uDepth"), 1);
    Uniform2f(mask.Loc("uSun"), v.sunRays.sun.x, v.sunRays.sun.y);
    Uniform1f(mask.Loc("uAspect"), static_cast<float>(v.width) / v.height);
    FullScreen(vao_);

    BindFramebuffer(GL_FRAMEBUFFER, raysFbo_);
    UseProgram(blur.id);
    BindTexture(GL_TEXTURE_2D, mask_);
    Uniform1i(blur.Loc("uImage"), 0);
    Uniform2f(blur.Loc("uSun"), v.sunRays.sun.x, v.sunRays.sun.y);
    Uniform1f(blur.Loc("uLength"), v.sunRays.length);
    FullScreen(vao_);

    BindFramebuffer(GL_FRAMEBUFFER, 0);
    Viewport(v.x, v.y, v.width, v.height);
    // The scissor rectangle is not set here, so the one already in force limits the added rays.
    Enable(GL_SCISSOR_TEST);
    Enable(GL_BLEND);
    BlendFunc(GL_ONE, GL_ONE);
    UseProgram(add.id);
    BindTexture(GL_TEXTURE_2D, rays_);
    Uniform1i(add.Loc("uImage"), 0);
    add.SetColor3("uTint", v.sunRays.color);
    FullScreen(vao_);

    // Leaves blending off and depth writes, depth test and culling on, whatever they were before;
    // the scissor test stays on as well.
    Disable(GL_BLEND);
    DepthMask(GL_TRUE);
    Enable(GL_DEPTH_TEST);
    Enable(GL_CULL_FACE);
}

} // namespace Engine

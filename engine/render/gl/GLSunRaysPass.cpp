#include "engine/render/gl/GLSunRaysPass.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

using namespace GL;

namespace {

GLuint MakeTexture(GLint internal, int w, int h, GLenum format, GLenum type, GLint filter) {
    GLuint t = 0;
    GenTextures(1, &t);
    BindTexture(GL_TEXTURE_2D, t);
    TexImage2D(GL_TEXTURE_2D, 0, internal, w, h, 0, format, type, nullptr);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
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

void GLSunRaysPass::Release() {
    for (GLuint* t : {&color_, &depth_, &low_[0], &low_[1]})
        if (*t) DeleteTextures(1, t), *t = 0;
    for (GLuint& f : fbo_)
        if (f) DeleteFramebuffers(1, &f), f = 0;
    width_ = height_ = 0;
}

bool GLSunRaysPass::Resize(int w, int h) {
    if (w == width_ && h == height_) return true;
    Release();
    width_ = w, height_ = h;
    lowWidth_ = std::max(1, w / 4), lowHeight_ = std::max(1, h / 4);
    color_ = MakeTexture(GL_RGBA8, w, h, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR);
    depth_ = MakeTexture(GL_DEPTH_COMPONENT24, w, h, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, GL_NEAREST);
    GenFramebuffers(2, fbo_);
    bool ok = true;
    for (int i = 0; i < 2; ++i) {
        low_[i] = MakeTexture(GL_RGBA8, lowWidth_, lowHeight_, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR);
        BindFramebuffer(GL_FRAMEBUFFER, fbo_[i]);
        FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, low_[i], 0);
        ok = ok && CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        Debug::LogError("OpenGL renderer: no framebuffer for sun rays; they stay off");
        broken_ = true;
    }
    return ok;
}

void GLSunRaysPass::Draw(const CameraView& v) {
    if (broken_ || v.width < 1 || v.height < 1) return;
    GLProgram& mask = programs_.SunRays(GLPrograms::SunRaysStep::Mask);
    GLProgram& blur = programs_.SunRays(GLPrograms::SunRaysStep::Blur);
    GLProgram& add = programs_.SunRays(GLPrograms::SunRaysStep::Add);
    if (!mask.id || !blur.id || !add.id || !Resize(v.width, v.height)) return;
    if (!vao_) GenVertexArrays(1, &vao_);

    // The view as drawn so far: colour and depth, from the window's framebuffer.
    ActiveTexture(GL_TEXTURE0);
    BindTexture(GL_TEXTURE_2D, color_);
    CopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, v.x, v.y, v.width, v.height);
    ActiveTexture(GL_TEXTURE1);
    BindTexture(GL_TEXTURE_2D, depth_);
    CopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, v.x, v.y, v.width, v.height);

    Disable(GL_DEPTH_TEST);
    Disable(GL_CULL_FACE);
    Disable(GL_SCISSOR_TEST);
    Disable(GL_BLEND);
    DepthMask(GL_FALSE);
    Viewport(0, 0, lowWidth_, lowHeight_);

    BindFramebuffer(GL_FRAMEBUFFER, fbo_[0]);
    UseProgram(mask.id);
    Uniform1i(mask.Loc("uImage"), 0);
    Uniform1i(mask.Loc("uDepth"), 1);
    Uniform2f(mask.Loc("uSun"), v.sunRays.sun.x, v.sunRays.sun.y);
    Uniform1f(mask.Loc("uAspect"), static_cast<float>(v.width) / v.height);
    FullScreen(vao_);

    BindFramebuffer(GL_FRAMEBUFFER, fbo_[1]);
    UseProgram(blur.id);
    ActiveTexture(GL_TEXTURE0);
    BindTexture(GL_TEXTURE_2D, low_[0]);
    Uniform1i(blur.Loc("uImage"), 0);
    Uniform2f(blur.Loc("uSun"), v.sunRays.sun.x, v.sunRays.sun.y);
    Uniform1f(blur.Loc("uLength"), v.sunRays.length);
    FullScreen(vao_);

    BindFramebuffer(GL_FRAMEBUFFER, 0);
    Viewport(v.x, v.y, v.width, v.height);
    Enable(GL_SCISSOR_TEST);
    Enable(GL_BLEND);
    BlendFunc(GL_ONE, GL_ONE);
    UseProgram(add.id);
    BindTexture(GL_TEXTURE_2D, low_[1]);
    Uniform1i(add.Loc("uImage"), 0);
    add.SetColor3("uTint", v.sunRays.color);
    FullScreen(vao_);

    Disable(GL_BLEND);
    DepthMask(GL_TRUE);
    Enable(GL_DEPTH_TEST);
    Enable(GL_CULL_FACE);
}

} // namespace Engine

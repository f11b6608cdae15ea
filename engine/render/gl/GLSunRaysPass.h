#pragma once
// Sun rays over one camera's finished image: its colour and depth are blitted out at an eighth
// of the view's size (the scene draws straight to the window), the bright sky is kept and
// smeared towards the sun, and the result is added over the view. Its textures are made on
// first use, so a game that never shows rays pays nothing.
#include "engine/render/FrameDescription.h"
#include "engine/render/gl/GLPrograms.h"

namespace Engine {

class GLSunRaysPass {
public:
    explicit GLSunRaysPass(GLPrograms& programs) : programs_(programs) {}
    GLSunRaysPass(const GLSunRaysPass&) = delete;
    GLSunRaysPass& operator=(const GLSunRaysPass&) = delete;
    ~GLSunRaysPass();

    // Leaves the window's framebuffer bound, blending off and depth testing on.
    void Draw(const CameraView& view);

private:
    bool Resize(int width, int height);
    void Release();

    GLPrograms& programs_;
    GLuint vao_ = 0;
    // An eighth of the size (rays are soft; a software renderer pays per pixel): the view's
    // colour and depth, the mask, then the rays.
    GLuint color_ = 0, depth_ = 0, mask_ = 0, rays_ = 0;
    GLuint viewFbo_ = 0, maskFbo_ = 0, raysFbo_ = 0;
    int width_ = 0, height_ = 0, lowWidth_ = 0, lowHeight_ = 0;
    int depthFormat_ = 0;  // which of the depth formats the window's depth blits into
    bool broken_ = false;  // no framebuffer could be had; rays stay off
};

} // namespace Engine

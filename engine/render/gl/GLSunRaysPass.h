#pragma once
// Sun rays over one camera's finished image: its colour and depth are copied out (the scene
// draws straight to the window), the bright sky is kept and smeared towards the sun at a quarter
// of the view's size, and the result is added over the view. Its textures are made on first use,
// so a game that never shows rays pays nothing.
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
    GLuint color_ = 0, depth_ = 0;  // the view, full size
    GLuint low_[2] = {0, 0}, fbo_[2] = {0, 0};  // quarter size: the mask, then the rays
    int width_ = 0, height_ = 0, lowWidth_ = 0, lowHeight_ = 0;
    bool broken_ = false;  // the framebuffer could not be made; rays stay off
};

} // namespace Engine

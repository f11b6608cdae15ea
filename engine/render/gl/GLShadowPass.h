#pragma once
// The sun's shadow map of one camera: the casters' depth seen from the light, into a depth
// texture the scene pass compares against. The texture is made at the first frame that casts.
#include "engine/render/FrameDescription.h"
#include "engine/render/gl/GLPrograms.h"
#include "engine/render/gl/GLResources.h"

namespace Engine {

struct RenderStats;

class GLShadowPass {
public:
    GLShadowPass(GLPrograms& programs, GLResources& resources) : programs_(programs), resources_(resources) {}
    GLShadowPass(const GLShadowPass&) = delete;
    GLShadowPass& operator=(const GLShadowPass&) = delete;
    ~GLShadowPass();

    // Draws the view's map when it has one; false when it has none or it could not be drawn.
    // Leaves the window's framebuffer bound; the caller sets its viewport again.
    bool Draw(const CameraView& view, RenderStats& stats);
    GLuint map() const { return depth_; }

private:
    bool Ensure(int size);

    GLPrograms& programs_;
    GLResources& resources_;
    GLuint fbo_ = 0, depth_ = 0;
    int size_ = 0;
    bool broken_ = false;  // the driver refused the framebuffer: shadows stay off
};

} // namespace Engine

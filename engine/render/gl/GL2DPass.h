#pragma once
// The 2D layer: the sprite batch's quads in screen pixels, one draw per run, over everything.
#include "engine/render/FrameDescription.h"
#include "engine/render/gl/GLPrograms.h"
#include "engine/render/gl/GLResources.h"

namespace Engine {

struct RenderStats;

class GL2DPass {
public:
    GL2DPass(GLPrograms& programs, GLResources& resources) : programs_(programs), resources_(resources) {}
    GL2DPass(const GL2DPass&) = delete;
    GL2DPass& operator=(const GL2DPass&) = delete;
    ~GL2DPass();

    void Create();
    void Draw(const Frame2D& frame, RenderStats& stats);

private:
    GLPrograms& programs_;
    GLResources& resources_;
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    size_t eboQuads_ = 0;  // quads the index buffer covers
};

} // namespace Engine

#pragma once
// Particle quads of one camera, one draw per system, far systems first; additive or alpha
// blended as the system's material says, never writing depth.
#include "engine/render/FrameDescription.h"
#include "engine/render/gl/GLPrograms.h"
#include "engine/render/gl/GLResources.h"

namespace Engine {

struct RenderStats;

class GLParticlePass {
public:
    GLParticlePass(GLPrograms& programs, GLResources& resources) : programs_(programs), resources_(resources) {}
    GLParticlePass(const GLParticlePass&) = delete;
    GLParticlePass& operator=(const GLParticlePass&) = delete;
    ~GLParticlePass();

    void Create();
    // True when it drew anything (and so used programs of its own).
    bool Draw(const FrameDescription& frame, const CameraView& view, RenderStats& stats);

private:
    GLPrograms& programs_;
    GLResources& resources_;
    GLuint vao_ = 0, vbo_ = 0;
};

} // namespace Engine

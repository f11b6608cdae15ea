#pragma once
// The sky dome: one full-screen triangle at the far plane, drawn after the opaque surfaces so
// that only the pixels they left uncovered pay for it.
#include "engine/render/FrameDescription.h"
#include "engine/render/gl/GLPrograms.h"
#include "engine/render/gl/GLResources.h"

namespace Engine {

class GLSkyPass {
public:
    GLSkyPass(GLPrograms& programs, GLResources& resources) : programs_(programs), resources_(resources) {}
    GLSkyPass(const GLSkyPass&) = delete;
    GLSkyPass& operator=(const GLSkyPass&) = delete;
    ~GLSkyPass();

    void Create();
    void Draw(const CameraView& view, const SkyLook& look);

private:
    GLPrograms& programs_;
    GLResources& resources_;
    GLuint vao_ = 0;
};

} // namespace Engine

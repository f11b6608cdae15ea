#pragma once
// Opaque and transparent surfaces of one camera: instanced batches as the front end cut them,
// each program's frame uniforms set when it is first used in the camera.
#include "engine/render/FrameDescription.h"
#include "engine/render/gl/GLPrograms.h"
#include "engine/render/gl/GLResources.h"

namespace Engine {

struct RenderStats;

class GLScenePass {
public:
    GLScenePass(GLPrograms& programs, GLResources& resources) : programs_(programs), resources_(resources) {}

    // A new camera: nothing is bound yet. `shadowMap` is the camera's drawn shadow map, or 0.
    void Begin(const FrameDescription& frame, const CameraView& view, GLuint shadowMap = 0);
    void DrawOpaque(RenderStats& stats);
    void DrawTransparent(RenderStats& stats);
    // Another pass has used its own program since.
    void Forget() { boundFeatures_ = -1; }

private:
    void Upload(const DrawList& list);
    GLProgram& Use(int features);
    void Draw(const DrawBatch& batch, RenderStats& stats);

    GLPrograms& programs_;
    GLResources& resources_;
    const FrameDescription* frame_ = nullptr;
    const CameraView* view_ = nullptr;
    GLuint shadowMap_ = 0;
    int boundFeatures_ = -1;
    const Material* boundMaterial_ = nullptr;
};

} // namespace Engine

#pragma once
// The OpenGL 3.3 core renderer: draws the front end's frame description pass by pass (the sun's
// shadow map, opaque batches, sky dome, transparent surfaces, particles per camera; then the 2D
// layer). Made by the window once its context is current.
#include <memory>

#include "engine/render/Graphics.h"
#include "engine/render/gl/GLApi.h"

namespace Engine {

class GLRenderDevice : public RenderDevice {
public:
    // Null (with a logged reason) when the context lacks what the renderer needs.
    static std::unique_ptr<GLRenderDevice> Create(GL::ProcLoader loader);
    ~GLRenderDevice() override;

    std::string name() const override;
    bool isNull() const override { return false; }
    void DrawScene(const FrameDescription& frame, RenderStats& stats) override;
    void Draw2D(const Frame2D& frame, RenderStats& stats) override;
    bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) override;
    void ReleaseTexture(uint64_t id) override;
    void ReleaseMesh(uint64_t id) override;
    void ReleaseUnused() override;
    void Finish() override;
    int WarmUp(const ShaderVariants& variants) override;
    // Programs built since the renderer was made.
    int programsBuilt() const;

    struct Impl;

private:
    GLRenderDevice();
    std::unique_ptr<Impl> impl_;
};

} // namespace Engine

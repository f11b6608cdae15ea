#pragma once
// The renderer of headless runs and tests: same interfaces, no GL. It walks what a frame would
// draw so counts and visibility flags behave as with the real renderer.
#include "engine/render/Graphics.h"

namespace Engine {

class NullRenderDevice : public RenderDevice {
public:
    std::string name() const override { return "Null"; }
    bool isNull() const override { return true; }
    void RenderScene(RenderStats& stats) override;
    void Render2D(RenderStats& stats) override;
    bool ReadPixels(int&, int&, std::vector<uint8_t>&) override { return false; }
};

} // namespace Engine

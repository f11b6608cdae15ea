#pragma once
// The renderer of headless runs and tests: same interfaces, no GL. The front end culls for it as
// for the real renderer, so counts and visibility flags are the same; it draws nothing.
#include "engine/render/Graphics.h"

namespace Engine {

class NullRenderDevice : public RenderDevice {
public:
    std::string name() const override { return "Null"; }
    bool isNull() const override { return true; }
    void DrawScene(const FrameDescription&, RenderStats&) override {}
    void Draw2D(const Frame2D&, RenderStats&) override {}
    bool ReadPixels(int&, int&, std::vector<uint8_t>&) override { return false; }
};

} // namespace Engine

/*
 * Draws scenes with the window's renderer and hands the picture back as plain bytes, so tests can
 * measure it. The fixture opens an offscreen window for each test, the test builds its scene, and
 * Render draws one frame and copies it out. The copy stays valid after later frames, so two
 * pictures can be compared.
 */
#pragma once
// Offscreen OpenGL for image tests: a fresh runtime with the window's renderer installed.
// Renders through SDL's offscreen driver, so no display is needed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/io/ImageCodec.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSettings.h"
#include "engine/sky/Sky.h"
#include "engine/window/Screen.h"
#include "engine/window/Window.h"

namespace RoadvexTest {

struct Pixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows from the top
    // (x, y) from the top-left; channels 0..255.
    const uint8_t* At(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    // Averages red, green and blue over a rectangle that leaves out x1 and y1. An empty rectangle
    // gives 0.
    float Mean(int x0, int y0, int x1, int y1) const {
        double s = 0;
        long n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++n) s += At(x, y)[0] + At(x, y)[1] + At(x, y)[2];
        return n ? static_cast<float>(s / (3.0 * n)) : 0;
    }
    float Mean() const { return Mean(0, 0, width, height); }
    // Mean absolute difference per channel.
    float Diff(const Pixels& o) const {
        // Pictures of different sizes count as completely different: 255 is the largest difference
        // a channel can have.
        if (o.rgba.size() != rgba.size()) return 255;
        double s = 0;
        for (size_t i = 0; i < rgba.size(); i += 4)
            s += std::abs(rgba[i] - o.rgba[i]) + std::abs(rgba[i + 1] - o.rgba[i + 1]) + std::abs(rgba[i + 2] - o.rgba[i + 2]);
        return static_cast<float>(s / (3.0 * rgba.size() / 4));
    }
    void Save(const std::string& name) const {
        Engine::Image img{width, height, rgba};
        // Alpha is made opaque in the copy, so the saved file shows the colours whatever alpha the
        // frame held.
        for (size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
        if (auto png = Engine::ImageCodec::EncodePng(img)) {
            std::string path = ::testing::TempDir() + name;
            if (FILE* f = std::fopen(path.c_str(), "wb")) {
                std::fwrite(png->data(), 1, png->size(), f);
                std::fclose(f);
            }
        }
    }
};

class GLTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        Engine::RenderSettings::Reset();
        Engine::Screen::Reset();
        Engine::WindowOptions o;
        o.offscreen = true;
        o.width = width;
        o.height = height;
        std::string error;
        // The skip leaves only this function. A derived SetUp must check IsSkipped() before it
        // goes on.
        if (!Engine::Window::Open(o, &error)) GTEST_SKIP() << "No OpenGL 3.3 context could be had offscreen: " << error;
        Engine::Graphics::Install();
    }
    void TearDown() override {
        // The runtime is reset while the window is still open, so the scene goes before the
        // context.
        Engine::Runtime::Reset();
        Engine::Window::Close();
        Engine::RenderSettings::Reset();
        Engine::Screen::Reset();
    }
    static void Frames(int n) { Engine::Runtime::Run(n); }
    // Draws the present state and reads it back.
    static Pixels Render() {
        Engine::Graphics::RenderFrame();
        Pixels p;
        EXPECT_TRUE(Engine::Graphics::ReadPixels(p.width, p.height, p.rgba));
        return p;
    }
    int width = 160, height = 120;
};

} // namespace RoadvexTest

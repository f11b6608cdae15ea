#pragma once
// A fresh runtime on the virtual clock for each test.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace RoadvexTest {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Runtime::Reset(); }
    void TearDown() override { Engine::Runtime::Reset(); }
    // Steps n frames of the virtual clock (1/60 s each).
    static void Frames(int n) { Engine::Runtime::Run(n); }
    static void Seconds(float s) { Engine::Runtime::Advance(s); }
};

} // namespace RoadvexTest

/*
 * Checks that a capture sees logged lines and that switching logging off hides even errors from
 * it.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

TEST(Log, CaptureSeesLinesAndOffSwitchSilences) {
    Engine::LogCapture cap;
    Engine::Debug::Log("hello");
    Engine::Debug::SetEnabled(false);
    Engine::Debug::LogError("hidden");
    Engine::Debug::SetEnabled(true);
    EXPECT_TRUE(cap.Contains("hello"));
    EXPECT_FALSE(cap.Contains("hidden"));
}

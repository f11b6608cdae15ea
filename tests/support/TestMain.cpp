#include "engine/core/Log.h"

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read log lines through LogCapture; echo them only when asked.
    if (!std::getenv("ROADVEX_TEST_VERBOSE")) Engine::Debug::SetEcho(false);
    return RUN_ALL_TESTS();
}

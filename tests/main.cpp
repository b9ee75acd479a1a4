/*
 * Runs the registered GoogleTest cases, with console logging set to warnings.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    eng::log::SetConsoleLevel(eng::LogLevel::Warning);
    return RUN_ALL_TESTS();
}

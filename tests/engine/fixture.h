/*
 * Gives each test a freshly started engine: SetUp makes two temporary folders and initialises the
 * application on them, and TearDown shuts it down and deletes them. In between, time moves only as
 * Frames or Run step the application.
 */
#pragma once
// A headless engine on a virtual clock, with a content folder of its own for the files a test writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/application.h"
#include "engine/core/log.h"

namespace test {

inline std::filesystem::path TempFolder(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() /
               ("quorrel-" + name + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                std::to_string(reinterpret_cast<uintptr_t>(&name) % 100000));
    // Clears what an earlier run may have left under the same name, so the folder starts out
    // empty.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        _content = TempFolder("content");
        _data = TempFolder("data");
        eng::AppConfig c;
        c.graphics = false;
        c.virtualClock = true;
        c.seed = 7;
        c.contentDir = _content.string();
        c.dataDir = _data.string();
        std::string error;
        ASSERT_TRUE(eng::Application::Init(c, error)) << error;
        // Taken after Init, so errors logged during start-up do not count as the test's own.
        _errorsAtStart = eng::log::ErrorCount();
    }
    void TearDown() override {
        // The engine goes down first, while the folders it was given still exist.
        eng::Application::Shutdown();
        std::filesystem::remove_all(_content);
        std::filesystem::remove_all(_data);
    }
    // Writes a file below the content folder.
    void WriteContent(const std::string& relative, const std::string& text) {
        auto file = _content / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete when
        // the call returns.
        std::ofstream(file) << text;
    }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) eng::Application::Step(dt, false);
    }
    // Rounds to the nearest whole frame, since a quotient just under 18 would otherwise be cut to
    // 17.
    void Run(float seconds, float dt = 1.0f / 60) { Frames(static_cast<int>(seconds / dt + 0.5f), dt); }
    int NewErrors() const { return eng::log::ErrorCount() - _errorsAtStart; }

    std::filesystem::path _content, _data;
    int _errorsAtStart = 0;
};

}  // namespace test

/*
 * Gives a test an empty folder as its content root, a 1280 by 720 screen and a log sink, and lets
 * it step the world by hand. A derived fixture calls this SetUp before it creates objects. Write
 * fills the folder, Frames runs the world, and Logged searches what the sink has gathered.
 */
#pragma once
// A clean world for each test: a content root of its own (tests run side by side), a record of
// what was logged, and the run ended afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/World/Resources.h"
#include "Engine/World/Screen.h"
#include "Engine/World/World.h"

class ContentRootTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps parallel runs apart and the test name keeps tests within one run
        // apart; leftovers under the same name are removed first.
        root =
            std::filesystem::temp_directory_path() / ("acorn-test-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        Engine::Resources::SetRoots({root});
        Engine::Resources::Clear();
        Engine::Screen::SetSize(1280, 720);
        Engine::Log::SetEcho(false);
        // Info lines go to `infos`, which Logged searches, and the other levels to `problems`. The
        // lock allows for lines logged from other threads.
        sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view text) {
            std::lock_guard lock(logMutex);
            (level == Engine::LogLevel::Info ? infos : problems).emplace_back(text);
        });
    }
    void TearDown() override
    {
        // The world ends first, so that what it logs while closing still reaches the sink, which
        // holds `this` and must be gone before the fixture is.
        Engine::World::Shutdown();
        Engine::Log::RemoveSink(sink);
        Engine::Log::SetEcho(true);
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& relative, const std::string& text)
    {
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }
    static void Frames(int n, float dt = 1.f / 60)
    {
        for (int i = 0; i < n; ++i) Engine::World::Step(dt, false);
    }
    // Whether an information line containing `part` was logged.
    bool Logged(std::string_view part)
    {
        std::lock_guard lock(logMutex);
        for (auto& line : infos)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path root;
    std::mutex logMutex;
    std::vector<std::string> infos, problems;
    int sink = 0;
};

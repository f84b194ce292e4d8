#pragma once
// A clean world for each test, with a temporary content root and a record of what happened.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/World/Resources.h"
#include "Engine/World/World.h"

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root =
            std::filesystem::temp_directory_path() / ("acorn-world-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Scenes");
        std::filesystem::create_directories(root / "Templates");
        Engine::Resources::SetRoots({root});
        Engine::Resources::Clear();
        Engine::Log::SetEcho(false);
        sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view text) {
            if (level != Engine::LogLevel::Info) problems.emplace_back(text);
        });
        log.clear();
    }
    void TearDown() override
    {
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

    std::filesystem::path root;
    std::vector<std::string> problems;
    int sink = 0;

public:
    static inline std::vector<std::string> log;
};

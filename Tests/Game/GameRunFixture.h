#pragma once
// The whole game started in the test's process as the player starts it, offscreen and silent, on
// its own content, with a home folder of the test's own that goes when the test ends.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Engine/Runtime/Application.h"

class GameRunTest : public ::testing::Test {
protected:
    // `name` names the home folder, which the test's process number keeps apart from other runs.
    explicit GameRunTest(const std::string& name)
    {
        const char* base = std::getenv("ACORN_TEST_HOME");
        home = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) /
               (name + "-" + std::to_string(::getpid()));
    }
    void SetUp() override { std::filesystem::remove_all(home); }
    void TearDown() override
    {
        Engine::Application::Stop();
        std::filesystem::remove_all(home);
    }
    // Starts the game; a second start after Stop finds the same home, as a reopened game does.
    void StartGame()
    {
        Engine::ApplicationOptions options;
        options.offscreen = true;
        options.realAudio = false;
        options.home = home;
        options.contentRoots = {ACORN_ASSET_DIR, ACORN_CONTENT_DIR};
        std::string error;
        ASSERT_TRUE(Engine::Application::Start(options, error)) << error;
    }

    std::filesystem::path home;
};

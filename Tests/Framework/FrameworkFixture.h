#pragma once
// A fresh run for each framework test: its own content root and home folder, the log captured,
// and the world shut down afterwards so that statics start alike in the next test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Storage/Folders.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Resources.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Screen.h"
#include "Engine/World/Time.h"
#include "Engine/World/World.h"

class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* base = std::getenv("ACORN_TEST_HOME");
        root = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) /
               ("framework-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "content" / "Scenes");
        Engine::Resources::SetRoots({root / "content"});
        Engine::Resources::Clear();
        Engine::Folders::SetHome((root / "home").string());
        Engine::Preferences::Reset();
        Engine::Log::SetEcho(false);
        sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
        Engine::SceneManager::CreateScene("Test");
    }
    void TearDown() override
    {
        Engine::World::Shutdown();
        Engine::Preferences::Reset();
        Engine::Folders::Reset();
        Engine::Log::RemoveSink(sink);
        Engine::Log::SetEcho(true);
        std::filesystem::remove_all(root);
    }

    void WriteContent(const std::string& relative, const std::string& text)
    {
        auto file = root / "content" / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // The main camera as the game's scenes have it, over a screen of 1280x720: at the origin, 10.8
    // units high, so that the screen runs from x -9.6 to 9.6.
    static Engine::GameObject& MainCamera()
    {
        Engine::Screen::SetSize(1280, 720);
        auto& camera = Engine::GameObject::Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.SetPosition({0, 0, -10});
        camera.AddComponent<Engine::Camera>().orthographicSize = 5.4f;
        return camera;
    }
    // An object of the active scene by its path from a root object ("Canvas/VariantsPanel").
    static Engine::GameObject& Object(const std::string& path)
    {
        auto slash = path.find('/');
        for (auto* object : Engine::SceneManager::GetActiveScene().RootObjects())
            if (object->Name() == path.substr(0, slash)) {
                if (slash == std::string::npos) return *object;
                if (auto* found = object->Find(path.substr(slash + 1))) return *found;
            }
        throw std::runtime_error("no object " + path);
    }
    static void Frames(int n, float dt = 1.f / 60)
    {
        for (int i = 0; i < n; ++i) Engine::World::Step(dt, false);
    }
    // Steps frames until `seconds` of real time have gone by.
    static void RunFor(float seconds, float dt = 1.f / 60)
    {
        float end = Engine::Time::RealtimeSinceStartup() + seconds;
        while (Engine::Time::RealtimeSinceStartup() < end - 1e-4f) Engine::World::Step(dt, false);
    }
    std::vector<std::string> LinesAt(Engine::LogLevel level) const
    {
        std::vector<std::string> out;
        for (auto& l : lines)
            if (l.level == level) out.push_back(l.text);
        return out;
    }
    bool Logged(Engine::LogLevel level, const std::string& part) const
    {
        for (auto& l : lines)
            if (l.level == level && l.text.find(part) != std::string::npos) return true;
        return false;
    }

    struct Line {
        Engine::LogLevel level;
        std::string text;
    };
    std::filesystem::path root;
    std::vector<Line> lines;
    int sink = 0;
};

#pragma once
// A fresh device for each test, with a temporary content root for settings and remote values,
// a record of the log, and a proxy that notes which methods a plug-in called and on which thread.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Device/Device.h"
#include "Engine/Device/DeviceSettings.h"
#include "Engine/Device/NativeProxy.h"
#include "Engine/Device/Phone/SimulatedPhone.h"
#include "Engine/World/Resources.h"
#include "Engine/World/Screen.h"
#include "Engine/World/World.h"

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root =
            std::filesystem::temp_directory_path() / ("acorn-device-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        Engine::Resources::SetRoots({root});
        Engine::Resources::Clear();
        Engine::Screen::SetSize(1280, 720);
        Engine::Log::SetEcho(false);
        sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view text) {
            std::lock_guard lock(logMutex);
            (level == Engine::LogLevel::Info ? infos : problems).emplace_back(text);
        });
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
    Engine::SimulatedPhone& StartPhone(Engine::DeviceSettings settings = {})
    {
        std::string error;
        EXPECT_TRUE(Engine::Device::Init("phone", settings, error)) << error;
        return *Engine::Device::Phone();
    }
    static void Frames(int n, float dt = 1.f / 60)
    {
        for (int i = 0; i < n; ++i) Engine::World::Step(dt, false);
    }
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

// Notes each call of the plug-in: the method, its arguments as text, and whether it came on the
// thread that made the proxy.
class RecordingProxy final : public Engine::NativeProxy {
public:
    explicit RecordingProxy(std::string interfaceName = "com.example.Listener")
        : NativeProxy(std::move(interfaceName)), home_(std::this_thread::get_id())
    {
    }
    void Invoke(std::string_view method, std::span<const Engine::NativeValue> args) override
    {
        std::lock_guard lock(mutex_);
        std::string call(method);
        for (auto& a : args) call += " " + Engine::Describe(a);
        calls_.push_back(call);
        if (std::this_thread::get_id() != home_) ++fromOtherThreads_;
    }
    std::vector<std::string> Calls() const
    {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    int FromOtherThreads() const
    {
        std::lock_guard lock(mutex_);
        return fromOtherThreads_;
    }

private:
    std::thread::id home_;
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    int fromOtherThreads_ = 0;
};

#pragma once
// A fresh device for each test (over a clean world with a content root for settings and remote
// values), and a proxy that notes which methods a plug-in called and on which thread.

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
#include "Tests/Support/ContentRootTest.h"

class DeviceTest : public ContentRootTest {
protected:
    Engine::SimulatedPhone& StartPhone(const Engine::DeviceSettings& settings = {})
    {
        std::string error;
        EXPECT_TRUE(Engine::Device::Init("phone", settings, error)) << error;
        return *Engine::Device::Phone();
    }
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

#pragma once
// A framework run on the simulated phone (or on the desktop, when a test says so), with its
// remote values written into the test's own content folder.

#include <string>

#include "Engine/Device/Device.h"
#include "Engine/Device/DeviceSettings.h"
#include "Engine/Device/Phone/SimulatedPhone.h"
#include "Tests/Framework/FrameworkFixture.h"

class PhoneTest : public FrameworkTest {
protected:
    void TearDown() override
    {
        if (auto* phone = Engine::Device::Phone()) phone->Answers().Finish();
        Engine::Device::Shutdown();
        FrameworkTest::TearDown();
    }
    Engine::SimulatedPhone& Phone(const Engine::DeviceSettings& settings = {})
    {
        std::string error;
        EXPECT_TRUE(Engine::Device::Init("phone", settings, error)) << error;
        return *Engine::Device::Phone();
    }
    // The remote values the phone fetches.
    Engine::SimulatedPhone& PhoneWithRemoteValues(const std::string& json)
    {
        WriteContent("remote.json", json);
        Engine::DeviceSettings settings;
        settings.remoteConfigFile = root / "content" / "remote.json";
        return Phone(settings);
    }
    static std::vector<Engine::PluginCall> CallsOf(Engine::SimulatedPhone& phone, std::string_view className)
    {
        std::vector<Engine::PluginCall> out;
        for (auto& c : phone.PluginCalls())
            if (c.className == className) out.push_back(c);
        return out;
    }
};

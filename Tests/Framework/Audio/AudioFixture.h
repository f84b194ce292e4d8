#pragma once
// A framework run with the audio engine on the loopback device, so that clips end on the frame
// clock, and a few clips written by the test: "a" (0.5 s), "b" (0.25 s) and "long" (3 s).

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/AudioSystem.h"
#include "Tests/Engine/Audio/TestClips.h"
#include "Tests/Framework/FrameworkFixture.h"

class AudioTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        ASSERT_TRUE(Engine::AudioSystem::Install(Engine::AudioMode::Loopback));
        Clip("a", 0.5f);
        Clip("b", 0.25f);
        Clip("long", 3.f);
    }
    void TearDown() override
    {
        FrameworkTest::TearDown();
        Engine::AudioSystem::Uninstall();
    }
    void Clip(const std::string& name, float seconds)
    {
        auto file = root / "content" / "Sounds" / "NonLanguage" / (name + ".ogg");
        std::filesystem::create_directories(file.parent_path());
        Engine::Testing::WriteOgg(file.string(), seconds, 22050, 1, Engine::Testing::Sine(440, 0.3f, 22050));
    }
    // Steps frames until `done` holds or `limit` seconds of real time pass; the seconds it took.
    template <class F>
    static float StepUntil(F done, float limit = 10.f)
    {
        float start = Engine::Time::RealtimeSinceStartup();
        while (!done() && Engine::Time::RealtimeSinceStartup() - start < limit) Frames(1);
        return Engine::Time::RealtimeSinceStartup() - start;
    }
};

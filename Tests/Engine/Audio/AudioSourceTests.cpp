// The audio source as a component: set up from a scene file, played when enabled, stopped when
// disabled, and advanced by the world's frames.

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/AudioMixerGroup.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Log.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Resources.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/World.h"
#include "TestClips.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Engine {
namespace {

// Each test has its own resource root holding one half-second mono clip, and `problems` gathers
// everything logged above Info so that tests can demand silence or one particular complaint.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Log::SetEcho(false);
        root = Testing::TestFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root + "/Sounds");
        std::filesystem::create_directories(root + "/Scenes");
        Testing::WriteOgg(root + "/Sounds/knock.ogg", 0.5f, AudioEngine::loopbackFrequency, 1,
                          Testing::Sine(440.0f, 0.5f, AudioEngine::loopbackFrequency));
        Resources::SetRoots({root});
        // Resources are shared by the whole process, so whatever was loaded from earlier roots is
        // dropped.
        Resources::Clear();
        // Added before the audio system is installed, so that problems during installation are
        // caught too.
        sink = Log::AddSink([this](LogLevel level, std::string_view text) {
            if (level != LogLevel::Info) problems.emplace_back(text);
        });
        ASSERT_TRUE(AudioSystem::Install(AudioMode::Loopback));
    }
    void TearDown() override
    {
        // The world goes first, so its sources are ended while the audio system they play through
        // still exists.
        World::Shutdown();
        AudioSystem::Uninstall();
        Log::RemoveSink(sink);
        Log::SetEcho(true);
        std::filesystem::remove_all(root);
    }
    static void Frames(int n)
    {
        // The step is a fixed sixtieth of a second, not measured time, so counts of frames can be
        // turned into seconds.
        for (int i = 0; i < n; ++i) World::Step(1.0f / 60.0f, false);
    }

    std::string root;
    std::vector<std::string> problems;
    int sink = 0;
};

TEST_F(AudioSourceTest, SceneFileSetsTheSourceAndItPlaysOnEnableAtTheFrameClock)
{
    std::ofstream(root + "/Scenes/Room.xml") << R"(<scene>
  <object name="Door">
    <AudioSource clip="Sounds/knock" volume="0.5" pitch="2" output="FX"/>
  </object>
  <object name="Quiet"><AudioSource clip="Sounds/knock" playOnAwake="false" loop="true"/></object>
</scene>)";
    SceneManager::LoadScene("Room");
    Frames(2);
    // The message is evaluated only when the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(problems.empty()) << problems.front();
    auto* door = GameObject::FindByName("Door")->GetComponent<AudioSource>();
    auto* quiet = GameObject::FindByName("Quiet")->GetComponent<AudioSource>();
    ASSERT_TRUE(door && quiet);
    ASSERT_TRUE(door->Clip());
    EXPECT_EQ(door->Clip()->Name(), "knock");
    EXPECT_EQ(door->Clip(), quiet->Clip());  // one clip, shared
    EXPECT_FLOAT_EQ(door->Volume(), 0.5f);
    EXPECT_EQ(door->MixerGroup(), AudioEngine::FindGroup("FX"));
    EXPECT_TRUE(quiet->Loop());
    EXPECT_FALSE(quiet->IsPlaying());

    // Half a second of clip at pitch 2 lasts a quarter of a second of frames.
    int frames = 2;
    while (door->IsPlaying() && frames < 60) {
        Frames(1);
        ++frames;
    }
    // 0.5 s / 2 = 0.25 s, or 15 frames at 60 a second. One frame either way allows for where in a
    // frame the start and the end fall.
    EXPECT_NEAR(frames, 15, 1);
    EXPECT_EQ(door->Time(), 0.0f);
}

TEST_F(AudioSourceTest, DisablingStopsAndPlayingWhileDisabledIsRefused)
{
    auto& object = GameObject::Create("Radio");
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(Resources::Load<AudioClip>("Sounds/knock"));
    // Looping rules out the clip's own end as the reason for the stop below.
    source.SetLoop(true);
    source.Play();
    Frames(6);
    EXPECT_TRUE(source.IsPlaying());
    // Disabling stops and rewinds the source; it does not pause it.
    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    // Stopping on disable is silent. The one message comes from the refused Play and must name the
    // object.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Radio"), std::string::npos) << problems[0];
}

TEST_F(AudioSourceTest, AMissingClipIsReportedAsMissing)
{
    std::vector<std::string> missing;
    auto connection = Resources::missing.Add(
        nullptr, [&](const std::string& kind, const std::string& name) { missing.push_back(kind + " " + name); });
    // The name has no root and no extension. The same short name is what the missing event hands
    // on, along with the kind "sound".
    EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/nothing"));
    EXPECT_EQ(missing, std::vector<std::string>{"sound Sounds/nothing"});
}

}  // namespace
}  // namespace Engine

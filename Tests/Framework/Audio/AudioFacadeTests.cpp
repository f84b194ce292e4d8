// The older forms of the game's audio facade: a sound on the caller's own source that gives its
// time left, and the group questions by the game's group names; and a playing clip that refuses
// a repetition count.

#include <gtest/gtest.h>

#include "Engine/Audio/AudioSource.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Audio/AudioStreamContainer.h"
#include "Tests/Framework/Audio/AudioFixture.h"

// These forms are kept for old callers and marked so; the test calls them on purpose.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace Qel {
namespace {

TEST_F(AudioTest, AnOwnSourcePlaysTheSoundAndTheTimeLeftComesBack)
{
    auto& object = Engine::GameObject::Create("Speaker");
    auto& source = object.AddComponent<Engine::AudioSource>();
    source.SetPlayOnAwake(false);
    int completes = 0;
    float left = AudioController::PlaySound("a", &source, StreamGroup::VOICE, 1, false, 1, [&] { ++completes; });
    EXPECT_NEAR(left, 0.5f, 0.05f);
    EXPECT_TRUE(source.IsPlaying());
    StepUntil([&] { return completes > 0; }, 2.f);
    EXPECT_EQ(completes, 1);

    // Without a source of its own the sound goes to a pooled stream of the group.
    left = AudioController::PlaySound(std::vector<std::string>{"b", "b"}, nullptr, StreamGroup::FX, 0.25f);
    // Two pauses and two clips, and a frame for each clip.
    EXPECT_GT(left, 1.f);
    EXPECT_LT(left, 1.2f);
    EXPECT_TRUE(Audio::AudioControllerBase::IsSoundPlaying("b", true)) << "waiting in the pause before it";
}

TEST_F(AudioTest, TheOldGroupQuestionsAskTheSettingsGroupOfMusicOrEffects)
{
    AudioController::MuteStreams(StreamGroup::FX, true);
    EXPECT_TRUE(Audio::Common::IsGroupSettingsMuted(StreamGroup::VOICE)) << "voices report the effects' mute";
    EXPECT_FALSE(Audio::Common::IsGroupSettingsMuted(StreamGroup::MUSIC));
    AudioController::MuteStreams(StreamGroup::FX, false);
    AudioController::MuteStreams(StreamGroup::VOICE, true);
    EXPECT_FALSE(Audio::Common::IsGroupSettingsMuted(StreamGroup::VOICE));
    EXPECT_TRUE(Audio::Common::IsMusicLikeGroup(StreamGroup::MUSIC));
    EXPECT_FALSE(Audio::Common::IsMusicLikeGroup(StreamGroup::VOICE));
    EXPECT_EQ(&Container(StreamGroup::MUSIC), &Audio::AudioControllerBase::GetGroup(2));

    AudioController::SetStreamsVolume(0.5f, StreamGroup::VOICE);
    EXPECT_FLOAT_EQ(AudioController::GetStreamVolume(StreamGroup::VOICE), 0.5f);
    EXPECT_FLOAT_EQ(Audio::Common::GetGroupVolume(StreamGroup::VOICE), 0.5f);
}

}  // namespace
}  // namespace Qel

namespace Qel::Audio {
namespace {

TEST_F(AudioTest, ASingleClipRefusingRepetitionsStillCompletes)
{
    int completes = 0;
    auto sound = AudioControllerBase::Play({"a"}).OnComplete([&] { ++completes; }).Start();
    sound.Loop(true);
    sound.Loops(3);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "Set repetitions not supported"));
    EXPECT_FALSE(sound.Loop());
    StepUntil([&] { return completes > 0; }, 2.f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(sound.IsPlaying());
}

}  // namespace
}  // namespace Qel::Audio

// Vibration through the phone's plug-in bridge, and timeline tracks that play through the audio core.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/PlayableDirector.h"
#include "Engine/Animation/TimelineAsset.h"
#include "Engine/Device/Device.h"
#include "Engine/Device/NativeBridge.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Audio/AudioCoreLinks.h"
#include "Framework/Audio/AudioStream.h"
#include "Framework/Audio/AudioStreamContainer.h"
#include "Framework/Audio/Vibration.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Startup/QelSettingsData.h"
#include "Framework/Timeline/AudioPlayTrack.h"
#include "Tests/Framework/Audio/AudioFixture.h"

namespace Qel {
namespace {

using Engine::LogLevel;

struct VibratorClass : Engine::NativeClass {
    std::vector<std::string> calls;
    // An entry is the method name, followed by the first argument only when that is a 64-bit
    // integer. Vibrate(20) gives "Vibrate 20", while a pattern leaves just "VibratePattern". The
    // emptiness test must come first, since Stop may bring no arguments to index.
    Engine::NativeValue CallStatic(std::string_view method, std::span<const Engine::NativeValue> args) override
    {
        std::string call(method);
        if (!args.empty())
            if (auto* ms = std::get_if<std::int64_t>(&args[0])) call += " " + std::to_string(*ms);
        calls.push_back(call);
        return {};
    }
};

class VibrationTest : public AudioTest {
protected:
    // Every test starts on Android with no plug-in registered, and one that needs it registers its
    // own recorder.
    void SetUp() override
    {
        AudioTest::SetUp();
        std::string error;
        ASSERT_TRUE(Engine::Device::Init("phone", error)) << error;
        ASSERT_EQ(Engine::Device::Platform(), Engine::RuntimePlatform::Android);
        // The phone's own plug-in is replaced by one that records, or taken away.
        Engine::NativeBridge::Unregister(Vibration::native_android_class_name);
    }
    // Teardown runs in the reverse order of SetUp: the device goes before the audio and framework
    // beneath it.
    void TearDown() override
    {
        Engine::Device::Shutdown();
        AudioTest::TearDown();
    }
};

TEST_F(VibrationTest, CallsThePlugInWhileEnabled)
{
    // The test keeps its own shared pointer, so it can read the recorded calls after handing the
    // plug-in to the bridge.
    auto plugin = std::make_shared<VibratorClass>();
    Engine::NativeBridge::Register(Vibration::native_android_class_name, plugin);
    Vibration::Vibrate(20);
    Vibration::VibratePattern({10, 20});
    Vibration::Cancel();
    EXPECT_EQ(plugin->calls, (std::vector<std::string>{"Vibrate 20", "VibratePattern", "Stop"}));

    std::vector<bool> told;
    Vibration::AddListener([&](bool on) { told.push_back(on); });
    Vibration::SetEnabled(false, true);
    Vibration::Vibrate(20);
    // The count is still the three calls from above: the disabled Vibrate sent nothing, and
    // neither did switching off.
    EXPECT_EQ(plugin->calls.size(), 3u);
    EXPECT_EQ(Engine::Preferences::GetInt(Vibration::settings_enabled, 1), 0);
    EXPECT_EQ(told, (std::vector<bool>{false}));
}

TEST_F(VibrationTest, SavedValueOtherThanOneIsOff)
{
    auto plugin = std::make_shared<VibratorClass>();
    Engine::NativeBridge::Register(Vibration::native_android_class_name, plugin);
    // The value is written straight to the preferences, past SetEnabled. Two is non-zero, so
    // reading the setting as a plain true or false would wrongly give on.
    Engine::Preferences::SetInt(Vibration::settings_enabled, 2);
    EXPECT_FALSE(Vibration::IsEnabled());
    Vibration::Vibrate(20);
    EXPECT_TRUE(plugin->calls.empty());
}

TEST_F(VibrationTest, MissingPlugInIsLoggedOnceAndSwitchesVibrationOffForTheRun)
{
    Vibration::Vibrate(20);
    EXPECT_TRUE(Logged(LogLevel::Error, "Vibration: com.qelplugins.nativevibration.Vibration class not found!") ||
                Logged(LogLevel::Exception, "Vibration: com.qelplugins.nativevibration.Vibration class not found!"));
    // The count is taken after the first failure, so any further log line, whatever its text,
    // would show as a difference.
    auto count = lines.size();
    auto plugin = std::make_shared<VibratorClass>();
    // A plug-in that turns up now changes nothing, because the failed lookup holds for the rest of
    // the run.
    Engine::NativeBridge::Register(Vibration::native_android_class_name, plugin);
    Vibration::Vibrate(20);
    Vibration::Cancel();
    EXPECT_EQ(lines.size(), count);
    EXPECT_TRUE(plugin->calls.empty());
    // The saved choice and the state of the run are separate: the preference becomes 1 while
    // IsEnabled stays false.
    Vibration::SetEnabled(true, true);
    EXPECT_FALSE(Vibration::IsEnabled());
    EXPECT_EQ(Engine::Preferences::GetInt(Vibration::settings_enabled), 1);
}

class TimelineAudioTest : public AudioTest {
protected:
    // Returns a director with its asset set but not yet playing. A parse failure is reported with
    // EXPECT because ASSERT macros return without a value and so cannot be used in a function that
    // returns a reference.
    Engine::PlayableDirector& Director(const std::string& json)
    {
        std::string error;
        auto asset = Engine::TimelineAsset::Parse(json, "test.json", error);
        EXPECT_TRUE(asset) << error;
        auto& object = Engine::GameObject::Create("Director");
        auto& director = object.AddComponent<Engine::PlayableDirector>();
        director.asset = asset;
        return director;
    }
};

TEST_F(TimelineAudioTest, ClipsPlayThroughTheGroupWithTheirWeightAndStopAtTheirEnd)
{
    // The clip covers 0.1 to 0.7 s and reaches full weight at 0.3 s. The checks fall before 0.1,
    // then inside the ease-in, then past 0.4 and finally past 0.8. The sound itself lasts 3 s, so
    // only the clip's end can have stopped it.
    auto& director = Director(R"({"duration": 3, "tracks": [{"type": "qelAudio", "name": "Voice", "group": 1,
        "clips": [{"start": 0.1, "duration": 0.6, "easeIn": 0.2, "name": "long"}]}]})");
    director.Play();
    Frames(3);
    EXPECT_FALSE(AudioController::IsSoundPlaying("long", StreamGroup::VOICE));
    RunFor(0.1f);
    ASSERT_TRUE(AudioController::IsSoundPlaying("long", StreamGroup::VOICE));
    auto sound = AudioController::GetGroup(StreamGroup::VOICE).GetPlaying("long");
    EXPECT_LT(sound.Volume(), 0.9f) << "easing in";
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(sound.Volume(), 1.f);
    RunFor(0.4f);
    EXPECT_FALSE(AudioController::IsSoundPlaying("long", StreamGroup::VOICE)) << "the clip's end stops the sound";
}

TEST_F(TimelineAudioTest, TrackWithoutDuplicatesJoinsAVoiceAlreadyPlaying)
{
    // The voice is started outside the timeline. A single element in the group afterwards means
    // that the track took up this sound and added none of its own.
    auto voice = AudioController::PlayVoice("long");
    auto& director = Director(R"({"tracks": [{"type": "qelAudio", "name": "Voice", "group": 1,
        "allowDuplicate": false, "clips": [{"start": 0, "duration": 0.5, "name": "long"}]}]})");
    director.Play();
    Frames(2);
    EXPECT_EQ(AudioController::GetGroup(StreamGroup::VOICE).Elements().size(), 1u);
    EXPECT_TRUE(voice.IsPlaying());
}

TEST_F(TimelineAudioTest, LinesOfAnotherLanguageAreStretchedWithinFifteenPercent)
{
    Clip("line", 2.6f);
    auto lang = QelSettings::Settings().audio_standard_lang;
    Audio::AudioCoreLinks::SetLanguageQuery([] { return Languages::Language::English; });
    // Stretching is for lines not in the standard language, so the test means something only if
    // that language is not English.
    ASSERT_NE(lang, Languages::Language::English);
    // The first clip would need 2.6 / 2.2, about 1.18, and is held to 1.15, which makes it last
    // about 2.26 s. The second one's 0.05 counts as unset and is replaced by 2.6, so its ratio is
    // 1 and the pitch stays unchanged.
    auto& director = Director(R"({"tracks": [{"type": "qelAudio", "name": "Voice", "group": 1,
        "clips": [{"start": 0, "duration": 3, "name": "line", "allowStretching": true, "standardDuration": 2.2},
                  {"start": 0, "duration": 3, "name": "line", "allowStretching": true, "standardDuration": 0.05}]}]})");
    director.Play();
    Frames(1);
    // The cast gives null if the track was built as another type, hence the assertion before its
    // clips are read. They are indexed in the order of the JSON.
    auto* track = dynamic_cast<Timeline::AudioPlayTrack*>(director.Track("Voice"));
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->ResetName(), "Play VOICE");
    auto& stretched = track->Assets()[0];
    EXPECT_FLOAT_EQ(stretched.stream.Pitch(), 1.15f);
    EXPECT_NEAR(stretched.totalDuration, 2.6 / 1.15, 0.01);
    auto& unset = track->Assets()[1];
    EXPECT_NEAR(unset.standardDuration, 2.6, 0.01) << "an unset standard length takes the line's own";
    EXPECT_FLOAT_EQ(unset.stream.Pitch(), 1.f);
}

}  // namespace
}  // namespace Qel

// The sound switches of the settings: what each shows and what switching it does.

#include "Engine/Device/Device.h"
#include "Engine/Device/DeviceSettings.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Toggle.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioControllerBase.h"
#include "Framework/Audio/AudioStreamContainer.h"
#include "Framework/Audio/AudioToggle.h"
#include "Framework/DevMenu/HiddenMenuExtensionAttribute.h"
#include "Framework/UI/CanvasConstructor.h"
#include "Tests/Framework/Audio/AudioFixture.h"

namespace {

using Qel::Audio::AudioControllerBase;
using Qel::Audio::AudioToggle;
using Toggles = AudioToggle::Toggles;

// Each test builds a real switch, flips it and reads the result back from AudioControllerBase or
// the preferences. The switches work in the inverted sense: on means silenced. Group 0 answers to
// the FX switch, 1 to Voice and 2 to Music, while Sounds works on the main mute. The developer
// menu's row is tested last and has the opposite sense, on meaning audible.
class AudioToggleTest : public AudioTest {
protected:
    // The object stays inactive until ToggleType is set, so that activation already finds the
    // right kind. When this returns the toggle shows the current state, with no frame stepped.
    Engine::UI::Toggle& Make(Toggles type)
    {
        auto& object = Engine::GameObject::Create("Toggle");
        object.SetActive(false);
        object.AddComponent<Engine::UI::RectTransform>();
        auto& toggle = object.AddComponent<Engine::UI::Toggle>();
        object.AddComponent<AudioToggle>().ToggleType = type;
        object.SetActive(true);
        return toggle;
    }
};

TEST_F(AudioToggleTest, AToggleIsOnWhileItsSoundIsSilencedAndSwitchesIt)
{
    // The mute comes before Make, so the switch has a silenced group to show when it is activated.
    AudioControllerBase::GetGroup(2).Mute(true, false);
    auto& music = Make(Toggles::Music);
    EXPECT_TRUE(music.isOn);
    EXPECT_TRUE(AudioControllerBase::GetGroup(2).IsMuted());  // showing it switched nothing
    music.SetIsOn(false);
    EXPECT_FALSE(AudioControllerBase::GetGroup(2).IsMuted());

    // Both switches exist before either is flipped, so the check on group 1 after FX goes on shows
    // that the mute reaches group 0 alone.
    auto& fx = Make(Toggles::FX);
    auto& voice = Make(Toggles::Voice);
    EXPECT_FALSE(fx.isOn);
    fx.SetIsOn(true);
    EXPECT_TRUE(AudioControllerBase::GetGroup(0).IsMuted());
    EXPECT_FALSE(AudioControllerBase::GetGroup(1).IsMuted());
    voice.SetIsOn(true);
    EXPECT_TRUE(AudioControllerBase::GetGroup(1).IsMuted());

    // Groups 0 and 1 are muted at this point, yet this switch starts off: it follows the main
    // sound, not the groups.
    auto& sounds = Make(Toggles::Sounds);
    EXPECT_FALSE(sounds.isOn);
    sounds.SetIsOn(true);
    EXPECT_TRUE(AudioControllerBase::IsMuted());
    // The fallback is 1, so reading 0 proves that the switch wrote the value.
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat(AudioControllerBase::mainVolumePref, 1), 0);
}

TEST_F(AudioToggleTest, AGroupsMuteLastsForTheRunButTheMainSoundIsSaved)
{
    Make(Toggles::Music).SetIsOn(true);
    EXPECT_TRUE(AudioControllerBase::GetGroup(2).IsMuted());
    Make(Toggles::Sounds).SetIsOn(true);
    // Saving, shutting the world down and resetting the preferences together stand for a restart.
    // Both mutes were on before it, so what still reads as muted afterwards came from the saved
    // preferences.
    Engine::Preferences::Save();
    Engine::World::Shutdown();
    Engine::Preferences::Reset();
    EXPECT_FALSE(AudioControllerBase::GetGroup(2).IsMuted());
    EXPECT_TRUE(AudioControllerBase::IsMuted());
}

TEST_F(AudioToggleTest, TheOldMusicKindNeverShowsAndVibrationOnlyOnAndroid)
{
    // Make ends by activating the object, so an inactive one here has switched itself off while
    // being activated.
    EXPECT_FALSE(Make(Toggles::MusicDeprecated).gameObject().ActiveSelf());
    EXPECT_FALSE(Make(Toggles::Vibro).gameObject().ActiveSelf());
    std::string error;
    ASSERT_TRUE(Engine::Device::Init("phone", Engine::DeviceSettings{}, error)) << error;
    // A new switch is made after the device is set up, because each one decides on activation
    // whether to show.
    auto& vibro = Make(Toggles::Vibro);
    EXPECT_TRUE(vibro.gameObject().ActiveSelf());
}

TEST_F(AudioToggleTest, TheDeveloperMenuRowSwitchesTheMusicForTheRun)
{
    Qel::HiddenMenuExtensionAttribute::AreaFn row = nullptr;
    // The row is found by a part of its name. std::get throws if the entry holds another kind of
    // operation, and no match leaves the pointer null for the assertion below.
    for (auto& e : Qel::HiddenMenuExtensionAttribute::Collect(Qel::HiddenMenuExtension::Utility))
        if (std::string(e.name).find("AddMuteMusicToHiddenMenu") != std::string::npos)
            row = std::get<Qel::HiddenMenuExtensionAttribute::AreaFn>(e.operation);
    ASSERT_NE(row, nullptr);
    auto& parent = Qel::CanvasConstructor::CreateSimpleCanvas();
    row(parent);
    auto* toggle = parent.gameObject().GetComponentInChildren<Engine::UI::Toggle>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isOn);
    toggle->SetIsOn(false);
    EXPECT_TRUE(AudioControllerBase::GetGroup(2).IsMuted());
    // The group is muted by now, so the missing key shows that the row changes the running state
    // without saving it.
    EXPECT_FALSE(Engine::Preferences::HasKey("qelgroupmutedMUSIC"));
    toggle->SetIsOn(true);
    EXPECT_FALSE(AudioControllerBase::GetGroup(2).IsMuted());
}

}  // namespace

/*
 * Links a toggle button to a mute or vibration setting, where on means silenced. SetValues loads
 * the state when the button is enabled, and OnValueChanged writes the user's choice back; the
 * active flag keeps the first from triggering the second.
 */
#include "Framework/Audio/AudioToggle.h"

#include "Engine/Device/Device.h"
#include "Engine/World/FieldCodec.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioControllerBase.h"
#include "Framework/Audio/AudioStreamContainer.h"
#include "Framework/Audio/Vibration.h"

namespace Qel::Audio {
namespace {
// Runs during static initialisation and gives the enum's values their names.
const bool enumsRegistered = [] {
    using T = AudioToggle::Toggles;
    Engine::RegisterEnum<T>({{"MusicDeprecated", T::MusicDeprecated},
                             {"Sounds", T::Sounds},
                             {"Vibro", T::Vibro},
                             {"FX", T::FX},
                             {"Music", T::Music},
                             {"Voice", T::Voice}});
    return true;
}();
}  // namespace

// Index of the audio group, or -1 for types that have none.
int AudioToggle::GroupOf(Toggles type)
{
    switch (type) {
    case Toggles::FX: return 0;
    case Toggles::Music: return 2;
    case Toggles::Voice: return 1;
    default: return -1;
    }
}

void AudioToggle::Awake()
{
    // Vibration toggles stay visible on Android alone. A hidden toggle returns before the base
    // class is set up.
    if (ToggleType == Toggles::MusicDeprecated ||
        (ToggleType == Toggles::Vibro && Engine::Device::Platform() != Engine::RuntimePlatform::Android)) {
        gameObject().SetActive(false);
        return;
    }
    ToggleButton::Awake();
}

void AudioToggle::OnEnable()
{
    SetValues();
}

void AudioToggle::SetValues()
{
    active = false;
    bool on = false;
    switch (ToggleType) {
    case Toggles::Sounds: on = AudioControllerBase::GetVolume() == 0.f; break;
    case Toggles::Vibro: on = !Vibration::IsEnabled(); break;
    case Toggles::FX:
    case Toggles::Music:
    case Toggles::Voice: {
        int group = GroupOf(ToggleType);
        // A group that does not exist shows as not muted, and the range test keeps GetGroup from
        // being asked for it.
        on = group < AudioControllerBase::GroupCount() && AudioControllerBase::GetGroup(group).IsMuted();
        break;
    }
    default: break;
    }
    SetToggle(on);
    active = true;
}

void AudioToggle::OnValueChanged(bool param)
{
    if (!active) return;
    switch (ToggleType) {
    case Toggles::Sounds: AudioControllerBase::Mute(param, true); break;
    // Inverted, because the toggle is on when vibration is off.
    case Toggles::Vibro: Vibration::SetEnabled(!param, true); break;
    case Toggles::FX:
    case Toggles::Music:
    case Toggles::Voice: {
        int group = GroupOf(ToggleType);
        // Passing false leaves the group's saved mute preference untouched.
        if (group < AudioControllerBase::GroupCount()) AudioControllerBase::GetGroup(group).Mute(param, false);
        break;
    }
    default: break;
    }
}

ENGINE_REGISTER_COMPONENT(AudioToggle);

}  // namespace Qel::Audio

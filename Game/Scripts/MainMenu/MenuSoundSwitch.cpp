/*
 * Ties a toggle to the mute flags of the audio groups. Start copies the flags into the toggle and
 * the icon, and OnValueChanged writes them back inverted, since on means not muted.
 */
#include "Game/Scripts/MainMenu/MenuSoundSwitch.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Interface/Image.h"
#include "Engine/World/Schema.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Audio/AudioStreamContainer.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

void MenuSoundSwitch::Reflect(Engine::Schema<MenuSoundSwitch>& s)
{
    s.Field("music", &Self::music)
        .Field("icon", &Self::icon)
        .Field("iconOn", &Self::iconOn)
        .Field("iconOff", &Self::iconOff);
}

bool MenuSoundSwitch::IsHeard() const
{
    if (music) return !AudioController::GetGroup(StreamGroup::MUSIC).IsMuted();
    // One audible group is enough to show the switch as on. With the effects muted and the voices
    // not, it shows on, and turning it off mutes both.
    return !AudioController::GetGroup(StreamGroup::FX).IsMuted() ||
           !AudioController::GetGroup(StreamGroup::VOICE).IsMuted();
}

void MenuSoundSwitch::Start()
{
    bool heard = IsHeard();
    SetToggle(heard);
    // Set here directly, so the icon is right whether or not SetToggle reports a change.
    ShowIcon(heard);
}

void MenuSoundSwitch::OnValueChanged(bool value)
{
    if (music) {
        AudioController::MuteStreams(StreamGroup::MUSIC, !value, true);
    } else {
        AudioController::MuteStreams(StreamGroup::FX, !value, true);
        AudioController::MuteStreams(StreamGroup::VOICE, !value, true);
    }
    ShowIcon(value);
}

void MenuSoundSwitch::ShowIcon(bool on)
{
    if (!icon) return;
    // A missing sprite leaves the icon's current picture in place.
    if (auto sprite = on ? iconOn : iconOff) icon->sprite = sprite;
}

ENGINE_REGISTER_COMPONENT(MenuSoundSwitch);

}  // namespace Game

/*
 * A pointer click and a scripted call both end in Play, so either gives the same sound and the
 * same 20 ms pulse.
 */
#include "Framework/Audio/ButtonClickSound.h"

#include "Framework/Audio/AudioControllerBase.h"
#include "Framework/Audio/Vibration.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Startup/QelSettingsData.h"

namespace Qel {

ENGINE_REGISTER_COMPONENT(ButtonClickSound);

void ButtonClickSound::Reflect(Engine::Schema<ButtonClickSound>& s)
{
    s.Method("Play", &Self::Play);
}

void ButtonClickSound::OnPointerClick(Engine::PointerEventData&)
{
    Play();
}

void ButtonClickSound::Play()
{
    // The sound is looked up in the settings on every call.
    Audio::AudioControllerBase::Play({QelSettings::Settings().click_btn_sound}).IgnorePause(true).Start();
    Vibration::Vibrate(20);
}

}  // namespace Qel

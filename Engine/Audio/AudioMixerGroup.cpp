/*
 * Each setter stores its value before the engine refreshes the gains, which depend on it.
 */
#include "Engine/Audio/AudioMixerGroup.h"

#include "Engine/Audio/AudioEngine.h"

#include <algorithm>

namespace Engine {

void AudioMixerGroup::SetVolume(float value)
{
    // NaN fails the comparison and becomes 0.
    volume = value >= 0.0f ? std::min(value, 1.0f) : 0.0f;
    AudioEngine::RefreshGains();
}

void AudioMixerGroup::SetMute(bool value)
{
    mute = value;
    AudioEngine::RefreshGains();
}

}  // namespace Engine

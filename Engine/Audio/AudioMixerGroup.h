#pragma once
// A named output that sources play through, with its own volume and mute on top of each
// source's. The engine owns the groups (`AudioEngine::Group`); a change reaches the sources at once.

#include <string>

namespace Engine {

class AudioMixerGroup {
public:
    explicit AudioMixerGroup(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    // Linear, clamped to 0..1.
    void SetVolume(float value);
    float Volume() const { return volume; }
    void SetMute(bool value);
    bool Mute() const { return mute; }
    // The factor the group applies to its sources.
    float Gain() const { return mute ? 0.0f : volume; }

private:
    std::string name;
    float volume = 1.0f;
    bool mute = false;
};

}  // namespace Engine

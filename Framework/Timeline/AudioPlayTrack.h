#pragma once
// A timeline track of type "qelAudio" that plays its clips through the audio core, so that a
// timeline's sounds obey the sound groups, their volumes and mutes, the duplicate rule and the
// release at a scene change. A clip names a sound (`name`, looked up in the current language, and
// optionally stretched to the length of the line in the standard language) or a clip resource
// (`clip`). The clip's weight from its ease in and out is the sound's volume.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Animation/TimelineTrack.h"
#include "Framework/Audio/AudioHandler.h"

namespace Qel::Timeline {

// One clip of the track: its play request, the sound it started, and its playing length.
struct AudioPlayAsset {
    enum class Kind { Clip, Name };
    Kind kind = Kind::Name;
    std::shared_ptr<Engine::AudioClip> clip;  // a Clip asset's fixed clip
    std::string clipName;                     // a Name asset's sound
    double standardDuration = 0;              // the line's length in the standard language
    bool allowStretching = false;
    Audio::AudioHandler stream;
    std::optional<Audio::PlayingSound> playing;
    double totalDuration = 0;

    static double CalculateDuration(const Engine::AudioClip& clip);
    static double CalculatePitch(const Engine::AudioClip& clip, double requiredDuration);
    // "Clip: <name>", "Res: <name>", or the asset kind's display name.
    std::string DisplayName() const;
    // Sets the request's clips; false when the clip is silent.
    bool Prepare(bool unscaledTime);
    // The length matching of a named line.
    void SetStretching(const Engine::AudioClip& found);
};

class AudioPlayTrack : public Engine::TimelineTrack {
public:
    static constexpr const char* typeName = "qelAudio";
    static void Register();

    int group = 0;
    bool allowDuplicate = true;
    Engine::AudioMixerGroup* mixerGroup = nullptr;

    // "Play " and the group's name.
    std::string ResetName() const;
    const std::vector<AudioPlayAsset>& Assets() const { return assets; }
    void OnPlay() override;

protected:
    void ClipEnter(const Engine::TimelineClip& clip, int index) override;
    void ClipUpdate(const Engine::TimelineClip& clip, int index, float local, float weight) override;
    void ClipExit(const Engine::TimelineClip& clip, int index) override;

private:
    void RefreshTrack();
    void RefreshClip(const Engine::TimelineClip& clip, AudioPlayAsset& asset);
    void StopClip(AudioPlayAsset& asset);

    std::vector<AudioPlayAsset> assets;
    bool refreshed = false;
};

}  // namespace Qel::Timeline

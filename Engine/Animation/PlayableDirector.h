#pragma once
// Plays a timeline on the objects of a scene: each track of the asset is bound by name to an
// object set on the director (in the scene file: bindings="Cloud=#cloud | Doctor=#doctor").
// It advances on game time (or real time when asked), and at its end holds, loops or stops.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/TimelineAsset.h"
#include "Engine/Animation/TimelineTrack.h"
#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/FieldCodec.h"
#include "Engine/World/Schema.h"

namespace Engine {

enum class DirectorWrap { Hold, Loop, None };
enum class DirectorUpdate { GameTime, UnscaledGameTime };
enum class PlayState { Stopped, Playing, Paused };

struct TimelineBinding {
    std::string track;
    Ref<GameObject> object;
};

template <>
struct FieldCodec<TimelineBinding> {
    static void Parse(std::string_view text, TimelineBinding& out, LoadContext& ctx);
    static void Copy(TimelineBinding& to, const TimelineBinding& from, const CloneMap& map)
    {
        to.track = from.track;
        FieldCodec<Ref<GameObject>>::Copy(to.object, from.object, map);
    }
};

class PlayableDirector : public Component {
    ENGINE_COMPONENT(PlayableDirector, Component)
public:
    std::shared_ptr<TimelineAsset> asset;
    bool playOnAwake = false;
    DirectorWrap wrapMode = DirectorWrap::Hold;
    DirectorUpdate timeUpdateMode = DirectorUpdate::GameTime;
    std::vector<TimelineBinding> bindings;

    // Raised when playback stops: by Stop, or at the end with wrap mode None.
    Event<> stopped;
    // Raised by signal tracks with the signal's name.
    Event<const std::string&> signal;

    static void Reflect(Schema<PlayableDirector>& s);

    void Play();
    void Play(std::shared_ptr<TimelineAsset> timeline);
    void Pause();
    void Resume();
    void Stop();
    PlayState State() const { return state_; }
    bool IsPlaying() const { return state_ == PlayState::Playing; }
    float Time() const { return time_; }
    // Jumps to `seconds` and shows that moment (signals in between do not fire).
    void SetTime(float seconds);
    float Duration() const { return asset ? asset->duration : 0; }

    void SetBinding(const std::string& track, GameObject* object);
    GameObject* Binding(const std::string& track) const;
    // The running track of that name (null when not playing or unknown), for custom tracks.
    TimelineTrack* Track(const std::string& name) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Build();
    void Evaluate(float time, float previous, bool holding);

    std::vector<std::unique_ptr<TimelineTrack>> tracks_;
    PlayState state_ = PlayState::Stopped;
    float time_ = 0;
    bool pausedByDisable_ = false;
};

}  // namespace Engine

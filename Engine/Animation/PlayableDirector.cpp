/*
 * Runs a timeline as a small state machine over Stopped, Playing and Paused. Play builds one track
 * object for each asset track of a known type, and Update then moves time_ forward and hands the
 * tracks the new time together with the previous one, so they can tell what was crossed. The track
 * objects live until Stop, OnDestroy or the next Play clears them, while Pause keeps them for
 * Resume. Disabling the component pauses a running timeline, and enabling it picks up where it
 * left off.
 */
#include "Engine/Animation/PlayableDirector.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Guard.h"
#include "Engine/World/Time.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(PlayableDirector);

namespace {
// The constant exists so that its initializer registers the enum names during static
// initialization.
const bool enumsRegistered = [] {
    RegisterEnum<DirectorWrap>(
        {{"Hold", DirectorWrap::Hold}, {"Loop", DirectorWrap::Loop}, {"None", DirectorWrap::None}});
    RegisterEnum<DirectorUpdate>(
        {{"GameTime", DirectorUpdate::GameTime}, {"UnscaledGameTime", DirectorUpdate::UnscaledGameTime}});
    return true;
}();
}  // namespace

void FieldCodec<TimelineBinding>::Parse(std::string_view text, TimelineBinding& out, LoadContext& ctx)
{
    // The split is at the first equals sign, so "A=B=C" gives track "A" and reference "B=C".
    // Without one, the error is reported and out is left untouched.
    auto equals = text.find('=');
    if (equals == std::string_view::npos) {
        ctx.Error(R"(a binding reads "Track=reference", not ")" + std::string(text) + "\"");
        return;
    }
    // Strips spaces only, so " Cloud = #cloud" yields "Cloud" and "#cloud", but a tab would stay
    // in the name.
    auto trim = [](std::string_view s) {
        while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
        while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        return s;
    };
    out.track = std::string(trim(text.substr(0, equals)));
    FieldCodec<Ref<GameObject>>::Parse(trim(text.substr(equals + 1)), out.object, ctx);
}

void PlayableDirector::Reflect(Schema<PlayableDirector>& s)
{
    // Play is overloaded, so the cast is needed to pick the version without arguments.
    s.Field("asset", &Self::asset)
        .Field("playOnAwake", &Self::playOnAwake)
        .Field("wrapMode", &Self::wrapMode)
        .Field("timeUpdateMode", &Self::timeUpdateMode)
        .Field("bindings", &Self::bindings)
        .Method("Play", static_cast<void (Self::*)()>(&Self::Play))
        .Method("Pause", &Self::Pause)
        .Method("Resume", &Self::Resume)
        .Method("Stop", &Self::Stop);
}

void PlayableDirector::Awake()
{
    if (playOnAwake) Play();
}

void PlayableDirector::Build()
{
    tracks_.clear();
    if (!asset) return;
    for (std::size_t i = 0; i < asset->tracks.size(); ++i) {
        const TimelineTrackData& data = asset->tracks[i];
        auto track = TimelineTracks::Create(data.type);
        // A track of unknown type is logged and skipped, so positions in tracks_ may differ from
        // those in the asset; lookups go by name instead.
        if (!track) {
            Log::Error(R"({}: timeline {}: track {} ("{}") has the unknown type "{}")", Describe(), asset->name, i + 1,
                       data.name, data.type);
            continue;
        }
        track->data_ = &data;
        track->director_ = this;
        track->bound_ = Ref<GameObject>(Binding(data.name));
        tracks_.push_back(std::move(track));
    }
}

void PlayableDirector::Play()
{
    if (!asset) {
        Log::Warning("{}: no timeline to play", Describe());
        return;
    }
    // Restarting a playing or paused timeline ends the old tracks before Build replaces them, but
    // does not raise the stopped event.
    if (state_ != PlayState::Stopped)
        for (auto& t : tracks_) Guarded([&] { return Describe() + " timeline"; }, [&] { t->OnStop(); });
    Build();
    // Has to be set before Evaluate, which gives up after the first track while the state is
    // Stopped.
    state_ = PlayState::Playing;
    time_ = 0;
    for (auto& t : tracks_) Guarded([&] { return Describe() + " timeline"; }, [&] { t->OnPlay(); });
    // A previous time of -1 lies before the start, so time 0 itself counts as newly reached.
    Evaluate(0, -1, false);
}

void PlayableDirector::Play(std::shared_ptr<TimelineAsset> timeline)
{
    asset = std::move(timeline);
    Play();
}

void PlayableDirector::Pause()
{
    if (state_ != PlayState::Playing) return;
    state_ = PlayState::Paused;
    for (auto& t : tracks_) Guarded([&] { return Describe() + " timeline"; }, [&] { t->OnPause(); });
}

void PlayableDirector::Resume()
{
    if (state_ != PlayState::Paused) return;
    state_ = PlayState::Playing;
    for (auto& t : tracks_) Guarded([&] { return Describe() + " timeline"; }, [&] { t->OnPlay(); });
}

void PlayableDirector::Stop()
{
    if (state_ == PlayState::Stopped) return;
    // Changed before the tracks are told, so a nested Stop from one of them returns at once.
    state_ = PlayState::Stopped;
    for (auto& t : tracks_) Guarded([&] { return Describe() + " timeline"; }, [&] { t->OnStop(); });
    tracks_.clear();
    time_ = 0;
    // Raised last, when the director is fully reset, so a handler may call Play without its new
    // tracks being cleared here.
    stopped.Raise();
}

void PlayableDirector::SetTime(float seconds)
{
    // With a duration of 5, a request for 7 lands on 5 and one for -1 on 0. Equal times passed to
    // Evaluate make an empty step. While stopped only the number is kept, and Play resets it to 0.
    time_ = std::clamp(seconds, 0.f, Duration());
    if (state_ != PlayState::Stopped) Evaluate(time_, time_, false);
}

void PlayableDirector::SetBinding(const std::string& track, GameObject* object)
{
    for (auto& b : bindings)
        if (b.track == track) {
            b.object = Ref<GameObject>(object);
            return;
        }
    bindings.push_back({track, Ref<GameObject>(object)});
    for (auto& t : tracks_)
        if (t->Data().name == track) t->bound_ = Ref<GameObject>(object);
}

GameObject* PlayableDirector::Binding(const std::string& track) const
{
    for (auto& b : bindings)
        if (b.track == track) return b.object.Get();
    return nullptr;
}

TimelineTrack* PlayableDirector::Track(const std::string& name) const
{
    for (auto& t : tracks_)
        if (t->Data().name == name) return t.get();
    return nullptr;
}

void PlayableDirector::Evaluate(float time, float previous, bool holding)
{
    for (auto& t : tracks_) {
        Guarded([&] { return Describe() + " timeline track " + t->Data().name; },
                [&] { t->Evaluate(time, previous, holding); });
        // Stop empties tracks_, so going on with the loop would use an invalid iterator.
        if (state_ == PlayState::Stopped) return;  // a track's step stopped the director
    }
}

void PlayableDirector::Update()
{
    if (state_ != PlayState::Playing) return;
    float dt = timeUpdateMode == DirectorUpdate::UnscaledGameTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    float duration = Duration();
    float previous = time_;
    time_ += dt;
    if (time_ < duration) {
        Evaluate(time_, previous, false);
        return;
    }
    // Looping needs a positive duration, because fmod by zero gives no usable time.
    DirectorWrap wrap = wrapMode == DirectorWrap::Loop && duration <= 0 ? DirectorWrap::Hold : wrapMode;
    switch (wrap) {
    case DirectorWrap::Hold:
        time_ = duration;
        // The state stays Playing while holding, so Update comes here every frame; the test lets
        // only the frame that reaches the end evaluate.
        if (previous < duration) Evaluate(time_, previous, true);
        break;
    case DirectorWrap::Loop:
        // Finishes the old pass before starting the new one. With duration 2, previous 1.9 and a
        // step of 0.3, the tracks see 1.9 to 2, then -1 to about 0.2. A step longer than several
        // passes still evaluates just one end and one start.
        Evaluate(duration, previous, false);
        time_ = std::fmod(time_, duration);
        Evaluate(time_, -1, false);
        break;
    case DirectorWrap::None:
        time_ = duration;
        Evaluate(duration, previous, false);
        // Does nothing if a track already stopped the director during the last step, so the event
        // is not raised twice.
        Stop();
        break;
    }
}

void PlayableDirector::OnDisable()
{
    // Only a running timeline is marked, so one paused by a caller stays paused when the component
    // is enabled again.
    if (state_ == PlayState::Playing) {
        Pause();
        pausedByDisable_ = true;
    }
}

void PlayableDirector::OnEnable()
{
    if (pausedByDisable_) {
        pausedByDisable_ = false;
        Resume();
    }
}

void PlayableDirector::OnDestroy()
{
    // Tracks still get their OnStop, but unlike Stop this raises no event.
    if (state_ != PlayState::Stopped)
        for (auto& t : tracks_) Guarded([&] { return Describe() + " timeline"; }, [&] { t->OnStop(); });
    tracks_.clear();
    state_ = PlayState::Stopped;
}

}  // namespace Engine

/*
 * Turns elapsed time into poses. Update moves the clocks of the tracks' entries, hands over to
 * queued entries and posts events; Apply then builds a pose from the setup pose upwards through
 * the tracks and writes it to the skeleton. MakeCurrent is the one place where an entry takes over
 * a track, and it links the new entry to the one it fades from, a chain that AdvanceFades moves on
 * and ApplyEntry blends. Events wait in a shared pending list until Dispatch, which runs once the
 * tracks have settled, so callbacks may change them.
 */
#include "Engine/Animation/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "Engine/Animation/Skeleton.h"
#include "Engine/Animation/SkeletonData.h"
#include "Engine/Animation/SkeletonMotion.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Mathf.h"

namespace Engine {

namespace {

// Fades that overlap fade from fades; past this many, the oldest is cut, as it no longer shows.
constexpr size_t MaxFadeDepth = 4;
// A long frame on a very short loop would otherwise report thousands of completions.
constexpr int MaxLoopsPerUpdate = 64;

}  // namespace

// The setup pose is kept in bone and slot order, so the indices in a binding address it directly.
// The body reads the member, since data_ has been moved from.
AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data_) : data(std::move(data_))
{
    for (const auto& bone : data->bones)
        setup.bones.push_back({bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY});
    for (const auto& slot : data->slots) setup.colors.push_back(slot.color);
}

AnimationState::~AnimationState() = default;

// Tracks come into being on first use: asking for track 3 of an empty state makes 0 to 3. Callers
// must have refused negative numbers, and a returned reference dies when a later call grows the
// vector.
AnimationState::Track& AnimationState::TrackAt(int track)
{
    if (track >= static_cast<int>(tracks.size())) tracks.resize(track + 1);
    return tracks[track];
}

// An empty name is valid and gives an entry with no binding, which is how a track is faded out.
// The entry is returned even on failure, so callers must look at ok before using it.
std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, const std::string& name, bool loop, bool* ok)
{
    auto entry = std::make_shared<TrackEntry>();
    entry->trackIndex = track;
    entry->loop = loop;
    *ok = true;
    if (track < 0) {
        Log::Error("Figure '{}': animation track {} does not exist", data->name, track);
        *ok = false;
    } else if (!name.empty()) {
        entry->binding = data->FindMotion(name);
        if (!entry->binding) {
            Log::Error("Figure '{}' has no animation '{}'", data->name, name);
            *ok = false;
        } else {
            // Minus one means that no key has been shown yet, so the first one reached counts as
            // new.
            entry->attachmentKeys.assign(entry->binding->motion->attachments.size(), -1);
        }
    }
    return entry;
}

// Gives the track to the entry, settles its mix duration and posts End for the old entry before
// Start for the new one. A negative mixDuration means not yet decided; other values stay as given.
// Nothing is dispatched here, because Update calls this while looping over the tracks.
void AnimationState::MakeCurrent(Track& track, const std::shared_ptr<TrackEntry>& entry)
{
    std::shared_ptr<TrackEntry> old = std::move(track.current);
    if (old) {
        Post(TrackEventKind::End, old);
        // An entry replaced before it was ever shown adds nothing to look at: fade from what it
        // was fading from instead.
        std::shared_ptr<TrackEntry> from = old;
        // With walk showing, setting run with a fade and then jump before the next Apply makes
        // jump fade from walk, as run was never seen.
        if (!old->applied && (old->mixingFrom || old->mixFromBase)) {
            from = old->mixingFrom;
            entry->mixFromBase = old->mixFromBase;
            entry->mixTime = 0;
        }
        if (entry->mixDuration < 0) entry->mixDuration = data->MixDuration(old->Name(), entry->Name());
        if (entry->mixDuration > 0) {
            entry->mixingFrom = from;
            // With no entry to fade from, the fade starts from whatever the lower tracks have
            // posed.
            if (!from) entry->mixFromBase = true;
            size_t depth = 0;
            for (TrackEntry* e = entry.get(); e->mixingFrom; e = e->mixingFrom.get())
                if (++depth >= MaxFadeDepth) e->mixingFrom.reset();
        }
    } else if (entry->mixDuration < 0) {
        // The first motion on the base track is simply the pose; a higher track fades in over it.
        entry->mixDuration = entry->trackIndex > 0 ? data->defaultMix : 0.f;
        entry->mixFromBase = entry->mixDuration > 0;
    } else {
        entry->mixFromBase = entry->mixDuration > 0;
    }
    track.current = entry;
    Post(TrackEventKind::Start, entry);
}

// The mix duration of -1 leaves the choice to MakeCurrent. Dispatch comes last, when t is no
// longer needed, because a callback may add tracks and so move the vector.
TrackEntryRef AnimationState::SetAnimation(int track, const std::string& name, bool loop)
{
    bool ok = false;
    auto entry = NewEntry(track, name, loop, &ok);
    if (!ok || name.empty()) return {};
    entry->mixDuration = -1;
    Track& t = TrackAt(track);
    t.queue.clear();
    MakeCurrent(t, entry);
    Dispatch();
    return entry;
}

void AnimationState::Enqueue(Track& track, std::shared_ptr<TrackEntry> entry, float delay)
{
    const TrackEntry* last = !track.queue.empty() ? track.queue.back().get() : track.current.get();
    if (!last) {
        // An idle track has no clock to wait on, so the entry takes over now with a negative time:
        // a delay of 2 starts it at -2, and its keyed events wait until it reaches zero.
        entry->trackTime = -std::max(delay, 0.f);
        MakeCurrent(track, entry);
        return;
    }
    if (entry->mixDuration < 0) entry->mixDuration = data->MixDuration(last->Name(), entry->Name());
    // The queued entry starts on the clock of the one before it; counting back from its end lets
    // the fade finish as that one finishes.
    if (delay <= 0) delay = std::max(last->Duration() + delay, 0.f);
    // After a motion of 1.5 seconds, a delay of -0.25 has become 1.25 here, and a delay of 0 has
    // become 1.5.
    entry->delay = delay;
    track.queue.push_back(std::move(entry));
}

TrackEntryRef AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay)
{
    bool ok = false;
    auto entry = NewEntry(track, name, loop, &ok);
    if (!ok || name.empty()) return {};
    entry->mixDuration = -1;
    Enqueue(TrackAt(track), entry, delay);
    Dispatch();
    return entry;
}

// Fades towards an entry that writes nothing, so the lower tracks' pose shows through. A track
// with no current entry has nothing to fade and gives an empty handle, and a negative duration
// counts as zero.
TrackEntryRef AnimationState::SetEmptyAnimation(int track, float mixDuration)
{
    bool ok = false;
    auto entry = NewEntry(track, "", false, &ok);
    if (!ok) return {};
    entry->mixDuration = std::max(mixDuration, 0.f);
    Track& t = TrackAt(track);
    t.queue.clear();
    if (!t.current) return {};
    MakeCurrent(t, entry);
    Dispatch();
    return entry;
}

TrackEntryRef AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay)
{
    bool ok = false;
    auto entry = NewEntry(track, "", false, &ok);
    if (!ok) return {};
    entry->mixDuration = std::max(mixDuration, 0.f);
    Track& t = TrackAt(track);
    // Without this, Enqueue would make the empty entry current on an idle track.
    if (!t.current && t.queue.empty()) return {};
    Enqueue(t, entry, delay);
    Dispatch();
    return entry;
}

// The pose the entry held goes at the next Apply, which starts again from setup. Attachments it
// showed stay, as Apply does not reset those.
void AnimationState::ClearTrack(int track)
{
    if (track < 0 || track >= static_cast<int>(tracks.size())) return;
    Track& t = tracks[track];
    t.queue.clear();
    if (auto old = std::move(t.current)) Post(TrackEventKind::End, old);
    Dispatch();
}

void AnimationState::ClearTracks()
{
    // Dispatch waits until after the loop, since a callback that sets an animation could grow the
    // vector being walked.
    for (Track& track : tracks) {
        track.queue.clear();
        if (auto old = std::move(track.current)) Post(TrackEventKind::End, old);
    }
    Dispatch();
}

TrackEntryRef AnimationState::GetCurrent(int track) const
{
    if (track < 0 || track >= static_cast<int>(tracks.size())) return {};
    return tracks[track].current;
}

// Works from the oldest end of the chain. Entries being faded out keep playing at their own speed,
// but their events are not posted, and the fade's clock ignores the entry's timeScale. Once
// mixTime reaches mixDuration the link is dropped, which may free the old entry.
void AnimationState::AdvanceFades(TrackEntry& entry, float delta)
{
    if (!entry.mixingFrom && !entry.mixFromBase) return;
    if (TrackEntry* from = entry.mixingFrom.get()) {
        AdvanceFades(*from, delta);
        from->trackTime += delta * from->timeScale;
    }
    entry.mixTime += delta;
    if (entry.mixTime >= entry.mixDuration) {
        entry.mixingFrom.reset();
        entry.mixFromBase = false;
    }
}

// Posts the events whose time lies after t0 and up to t1, so one that falls exactly on a frame is
// heard there and not again in the next.
void AnimationState::QueueTimedEvents(const std::shared_ptr<TrackEntry>& entry)
{
    // A new entry looks back without limit, so events at time zero, and those passed by a queued
    // entry's late start, are still heard.
    float t0 = entry->fresh ? -std::numeric_limits<float>::infinity() : entry->lastTime;
    float t1 = entry->trackTime;
    entry->fresh = false;
    if (!(t1 > t0)) return;
    const SkeletonMotion* motion = entry->binding ? entry->binding->motion.get() : nullptr;
    float duration = entry->Duration();
    if (!entry->loop || duration <= 0) {
        if (motion)
            for (const auto& event : motion->events)
                if (event.time > t0 && event.time <= t1) Post(TrackEventKind::Event, entry, &event);
        // A one-shot completes in the update whose window holds its end; later windows lie beyond
        // it, so it stays silent while it holds its last pose.
        if (duration > t0 && duration <= t1) Post(TrackEventKind::Complete, entry);
        return;
    }
    // The test for negative times also catches minus infinity, which must not be cast to int. With
    // a duration of 1, moving from 0.9 to 2.1 visits loops 0 to 2 and posts two completions, at 1
    // and 2.
    int first = t0 < 0 ? 0 : static_cast<int>(std::floor(t0 / duration));
    int last = static_cast<int>(std::floor(t1 / duration));
    // With last at 1000 the walk starts at 936, so the older loops lose their keyed events as well
    // as their completions.
    first = std::max(first, last - MaxLoopsPerUpdate);
    for (int k = first; k <= last; ++k) {
        float start = static_cast<float>(k) * duration;
        if (motion)
            for (const auto& event : motion->events) {
                float at = start + event.time;
                if (at > t0 && at <= t1) Post(TrackEventKind::Event, entry, &event);
            }
        float end = start + duration;
        if (end > t0 && end <= t1) Post(TrackEventKind::Complete, entry);
    }
}

void AnimationState::Update(float deltaTime)
{
    float delta = deltaTime * timeScale;
    // Events are only posted here and heard after the loop, so no callback changes the tracks.
    for (Track& track : tracks) {
        // This copy keeps the entry alive after MakeCurrent or the reset below has taken it off
        // the track.
        std::shared_ptr<TrackEntry> current = track.current;
        if (!current) continue;
        AdvanceFades(*current, delta);
        current->lastTime = current->trackTime;
        current->trackTime += delta * current->timeScale;
        QueueTimedEvents(current);

        if (!track.queue.empty()) {
            std::shared_ptr<TrackEntry> next = track.queue.front();
            if (current->trackTime >= next->delay) {
                track.queue.pop_front();
                float overshoot = current->trackTime - next->delay;
                // Time past the handover is carried over at the new speed: 0.1 too far at double
                // speed is 0.05 seconds, so a next entry at speed 1 starts at 0.05. A stopped
                // entry cannot be divided by, so its successor starts at 0.
                next->trackTime = current->timeScale > 0 ? overshoot / current->timeScale * next->timeScale : 0.f;
                // The new entry is first advanced in the next update, so at most one queued entry
                // takes over a track per update.
                MakeCurrent(track, next);
            }
        } else if (!current->binding && !current->mixingFrom && !current->mixFromBase) {
            // An empty animation has finished fading the track out.
            track.current.reset();
            Post(TrackEventKind::End, current);
        }
    }
    Dispatch();
}

// Poses stay allocated between frames. The deque matters: ApplyEntry holds references to its poses
// while deeper calls add more, and growing a deque at its end leaves references valid.
AnimationState::Pose& AnimationState::Scratch(size_t index)
{
    while (scratch.size() <= index) scratch.push_back(setup);
    return scratch[index];
}

// Works from the rest pose, not from what pose already holds, so a higher track replaces a lower
// one on the bones it keys and leaves the others alone. With a rest rotation of 30, a key of 15
// gives 45 whatever was there. Scale keys multiply, so 1 keeps the rest scale.
void AnimationState::WriteTimelines(const TrackEntry& entry, Pose& pose) const
{
    if (!entry.binding) return;
    const SkeletonMotion& motion = *entry.binding->motion;
    float time = entry.AnimationTime();
    for (size_t i = 0; i < motion.bones.size(); ++i) {
        const BoneTimeline& timeline = motion.bones[i];
        int bone = entry.binding->boneTimelineBones[i];
        const BoneData& rest = data->bones[bone];
        BoneLocal& local = pose.bones[bone];
        Vec2 v = timeline.Sample(time);
        switch (timeline.kind) {
        case BoneTimeline::Kind::Rotate: local.rotation = rest.rotation + v.x; break;
        case BoneTimeline::Kind::Translate:
            local.x = rest.x + v.x;
            local.y = rest.y + v.y;
            break;
        case BoneTimeline::Kind::Scale:
            local.scaleX = rest.scaleX * v.x;
            local.scaleY = rest.scaleY * v.y;
            break;
        }
    }
    for (size_t i = 0; i < motion.colors.size(); ++i)
        pose.colors[entry.binding->colorTimelineSlots[i]] = motion.colors[i].Sample(time);
}

// Lays the entry over what pose holds from the lower tracks. During a fade both sides start from
// that same pose, so a bone neither side keys comes out unchanged, and one keyed by a single side
// blends with the lower pose. The depth picks separate scratch poses: 2 and 3 for depth 1, 4 and 5
// for depth 2.
void AnimationState::ApplyEntry(TrackEntry& entry, Pose& pose, size_t depth)
{
    // MakeCurrent reads this to tell an entry that was shown from one replaced too early.
    entry.applied = true;
    bool fading = (entry.mixingFrom || entry.mixFromBase) && entry.mixDuration > 0;
    if (!fading) {
        WriteTimelines(entry, pose);
        return;
    }
    // A mixTime of 0.05 in a mix of 0.2 gives a quarter of the new pose.
    float alpha = std::clamp(entry.mixTime / entry.mixDuration, 0.f, 1.f);
    Pose& from = Scratch(depth * 2);
    from = pose;
    if (entry.mixingFrom) ApplyEntry(*entry.mixingFrom, from, depth + 1);
    Pose& to = Scratch(depth * 2 + 1);
    to = pose;
    WriteTimelines(entry, to);
    for (size_t i = 0; i < pose.bones.size(); ++i) {
        const BoneLocal &a = from.bones[i], &b = to.bones[i];
        // Rotation adds a share of DeltaAngle's difference instead of blending the raw angles as
        // the other values are blended.
        pose.bones[i] = {Mathf::LerpUnclamped(a.x, b.x, alpha), Mathf::LerpUnclamped(a.y, b.y, alpha),
                         a.rotation + Mathf::DeltaAngle(a.rotation, b.rotation) * alpha,
                         Mathf::LerpUnclamped(a.scaleX, b.scaleX, alpha),
                         Mathf::LerpUnclamped(a.scaleY, b.scaleY, alpha)};
    }
    for (size_t i = 0; i < pose.colors.size(); ++i) pose.colors[i] = Color::Lerp(from.colors[i], to.colors[i], alpha);
}

// Handles what is switched and not blended: attachments and draw order. It is called for a track's
// current entry alone, so an entry being faded out no longer changes them.
void AnimationState::ApplyKeys(TrackEntry& entry, Skeleton& skeleton) const
{
    if (!entry.binding) return;
    const SkeletonMotion& motion = *entry.binding->motion;
    float time = entry.AnimationTime();
    float duration = motion.duration;
    int loopIndex =
        entry.loop && duration > 0 ? static_cast<int>(std::floor(std::max(entry.trackTime, 0.f) / duration)) : 0;
    // A new loop forgets which keys were shown, so that they take effect again: with a duration of
    // 2, a time of 4.5 is loop 2.
    if (loopIndex != entry.attachmentLoop) {
        std::fill(entry.attachmentKeys.begin(), entry.attachmentKeys.end(), -1);
        entry.attachmentLoop = loopIndex;
    }
    // An attachment key takes effect when it is reached and is not held, so an attachment that
    // code sets in between stays until the next key.
    for (size_t i = 0; i < motion.attachments.size(); ++i) {
        const SlotAttachmentTimeline& timeline = motion.attachments[i];
        int key = SkeletonMotion::KeyAt(timeline.times, time);
        if (key < 0 || key == entry.attachmentKeys[i]) continue;
        entry.attachmentKeys[i] = key;
        int slotIndex = entry.binding->attachmentTimelineSlots[i];
        Slot& slot = skeleton.Slots()[slotIndex];
        const std::string& name = timeline.names[key];
        slot.attachmentName = name;
        // An empty name clears the slot's attachment. A name that is not found also leaves the
        // slot without one, but is logged.
        slot.attachment = name.empty() ? nullptr : skeleton.FindAttachment(slotIndex, name);
        if (!name.empty() && !slot.attachment)
            Log::Warning("Figure '{}': animation '{}' shows attachment '{}' on slot '{}', which skin '{}' lacks",
                         data->name, motion.name, name, data->slots[slotIndex].name, skeleton.SkinName());
    }
    int key = SkeletonMotion::DrawOrderKeyAt(motion.drawOrder, time);
    // Set again at each Apply, unlike attachments, because Apply first restores the default order.
    // A higher track with such a key overrides a lower one.
    if (key >= 0) skeleton.DrawOrder() = entry.binding->drawOrders[key];
}

// Rebuilds the pose from setup each time, so a bone that no track keys any more returns to rest,
// and changes made by code to local bone values or slot colours are overwritten. Tracks go from
// low to high because later ones write over earlier ones. The skeleton must fit this state's data,
// as bones and slots are matched by index.
void AnimationState::Apply(Skeleton& skeleton)
{
    Pose& pose = Scratch(0);
    pose = setup;
    auto& order = skeleton.DrawOrder();
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Scratch(0) is the result; fades use the pairs after it.
    for (auto& track : tracks) {
        if (!track.current) continue;
        ApplyEntry(*track.current, pose, 1);
        ApplyKeys(*track.current, skeleton);
    }
    auto& bones = skeleton.Bones();
    for (size_t i = 0; i < bones.size(); ++i) {
        const BoneLocal& local = pose.bones[i];
        bones[i].x = local.x;
        bones[i].y = local.y;
        bones[i].rotation = local.rotation;
        bones[i].scaleX = local.scaleX;
        bones[i].scaleY = local.scaleY;
    }
    auto& slots = skeleton.Slots();
    for (size_t i = 0; i < slots.size(); ++i) slots[i].color = pose.colors[i];
}

// The stored pointer keeps the entry alive until its event is heard, even if its track has let it
// go.
void AnimationState::Post(TrackEventKind kind, const std::shared_ptr<TrackEntry>& entry, const SkeletonEvent* event)
{
    pending.push_back({kind, entry, event});
}

void AnimationState::Dispatch()
{
    // Callbacks may set animations, which post more; they are heard in turn by this same loop.
    if (dispatching) return;
    dispatching = true;
    for (size_t i = 0; i < pending.size(); ++i) {  // NOLINT(modernize-loop-convert): callbacks append to it
        // Taken as a copy, because a callback that posts more events may move the vector's
        // contents.
        Pending p = pending[i];
        TrackEntry& entry = *p.entry;
        try {
            switch (p.kind) {
            case TrackEventKind::Start:
                if (entry.onStart) entry.onStart(entry);
                break;
            case TrackEventKind::Complete:
                if (entry.onComplete) entry.onComplete(entry);
                break;
            case TrackEventKind::End:
                if (entry.onEnd) entry.onEnd(entry);
                break;
            case TrackEventKind::Event:
                if (entry.onEvent) entry.onEvent(entry, *p.event);
                break;
            }
            if (listener) listener(p.kind, entry, p.event);
        } catch (const std::exception& e) {
            // The loop goes on with the next event. If the entry's own callback threw, the
            // listener does not hear this one.
            Log::Exception("Figure '{}', animation '{}': {}", data->name, entry.Name(), e.what());
        }
    }
    pending.clear();
    dispatching = false;
}

}  // namespace Engine

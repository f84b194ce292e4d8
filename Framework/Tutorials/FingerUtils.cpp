/*
 * Holds the shared animation lengths that time the gestures, and the helpers that set the finger's
 * animations and end its tweens. Init copies the lengths out of the figure and Reset zeroes them,
 * so a gesture that builds its tween outside that span gets a timer of zero length. The lengths
 * are static, one set for every finger.
 */
#include "Framework/Tutorials/FingerUtils.h"

#include "Engine/Animation/AnimationState.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/SkeletonData.h"
#include "Engine/Animation/SkeletonMotion.h"
#include "Engine/Animation/TweenSequence.h"
#include "Engine/Core/Log.h"
#include "Engine/World/RunStatic.h"

namespace Qel::Tutorials {

namespace {
// Nothing reads the value; its initialiser registers Reset during static initialisation, before
// any length is measured.
const int resetToken = Engine::RunStatics::Register([] { FingerUtils::Reset(); });
}

bool FingerUtils::Init(const Engine::SkeletonData* data)
{
    struct Measure {
        const char* animation;
        float* length;
    };
    // One variant is measured for each family: Swipe_Up stands for every swipe direction, Zoom_In
    // also for Zoom_Out.
    const Measure measures[] = {
        {"Swipe_Up", &SWIPE_ANIM_LEENGTH},       {"Tap", &TAP_ANIM_LENGTH},
        {"Tap_Down", &TAP_DOWN_ANIM_LENGTH},     {"Tap_Up", &TAP_UP_ANIM_LENGTH},
        {"Shake", &SHAKE_ANIM_LENGTH},           {"Zoom_In", &ZOOM_ANIM_LENGTH},
        {"Double_Tap", &DOUBLE_TAP_ANIM_LENGTH}, {"Twist_ClockWise", &TWIST_ANIM_LENGTH},
        {"Point_Up", &POINT_ANIM_LENGTH},        {"Wipe", &WIPE_ANIM_LENGTH},
    };
    // Lengths collect here first, so a failure part way changes nothing: if Shake is missing, the
    // four lengths already read are dropped.
    float lengths[std::size(measures)];
    for (std::size_t i = 0; i < std::size(measures); ++i)
        if (!GetAnimLength(data, measures[i].animation, lengths[i])) return false;
    for (std::size_t i = 0; i < std::size(measures); ++i) *measures[i].length = lengths[i];
    return true;
}

bool FingerUtils::GetAnimLength(const Engine::SkeletonData* data, const std::string& name, float& length)
{
    if (!data) {
        Engine::Log::Error("Finger Manager Is Not Initialised. Call  \"FingerManager.Init()\" in the main thread once");
        return false;
    }
    const Engine::MotionBinding* motion = data->FindMotion(name);
    if (!motion) {
        Engine::Log::Error("The finger's figure {} has no animation {}", data->file, name);
        return false;
    }
    length = motion->motion->duration;
    return true;
}

void FingerUtils::SetSkeletonAnimation(Engine::SkeletonAnimation* animation, const std::string& first,
                                       const std::string& second, bool loop)
{
    if (!animation || !animation->Valid()) {
        Engine::Log::Info("SetAnimation: Anim is null");
        return;
    }
    if (first.empty()) return;
    // With a second animation the first never loops, or the queued one would wait behind it:
    // Tap_Down, Tap_Down_Idle and true press once, then idle for ever.
    animation->SetAnimation(0, first, loop && second.empty());
    if (!second.empty()) animation->AddAnimation(0, second, loop, 0);
}

Engine::TrackEntryRef FingerUtils::SetAnimationAtRandomFrame(Engine::AnimationState& state, int track,
                                                             const std::string& name, bool loop)
{
    Engine::TrackEntryRef entry = state.SetAnimation(track, name, loop);
    // Moves the start to a random moment of the animation, provided the entry still exists.
    if (Engine::TrackEntry* e = entry.Get()) e->trackTime = Engine::Random::Range(0.f, e->Duration());
    return entry;
}

void FingerUtils::KillAndClear(const Engine::Tween& tween)
{
    if (tween.IsActive()) tween.Kill(false);
}

// The static type picks the overload: a sequence held in a Tween variable goes to the one above
// and ends without completing.
void FingerUtils::KillAndClear(const Engine::Sequence& sequence)
{
    if (sequence.IsActive()) sequence.Kill(true);
}

void FingerUtils::Reset()
{
    SWIPE_ANIM_LEENGTH = TAP_ANIM_LENGTH = TAP_DOWN_ANIM_LENGTH = TAP_UP_ANIM_LENGTH = SHAKE_ANIM_LENGTH = 0;
    ZOOM_ANIM_LENGTH = DOUBLE_TAP_ANIM_LENGTH = TWIST_ANIM_LENGTH = POINT_ANIM_LENGTH = WIPE_ANIM_LENGTH = 0;
}

}  // namespace Qel::Tutorials

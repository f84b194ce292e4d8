/*
 * Times a held press with the timer from TimerGesture, but replaces the animation setup so that a
 * press leads into the looping idle. The step callback added at construction repeats that press
 * for the following loops.
 */
#include "Framework/Tutorials/Gestures/TapNHold.h"

#include <fmt/format.h>

#include "Framework/Debug/QelDebugExtensions.h"

namespace Qel {

using Tutorials::FingerAnimations;
using Tutorials::FingerUtils;

TapNHold::TapNHold(Engine::Vec3 point, float seconds) : TimerGesture(point)
{
    duration = seconds;
    onStepCompleteCallbacks.emplace_back([this] {
        if (finger) finger->SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle, true);
    });
}

TapNHold::TapNHold(const Engine::GameObject& target, float seconds) : TapNHold(target.Position(), seconds) {}

float TapNHold::HoldSeconds() const
{
    // Zero is not negative: -1 holds for 1000 s, while 0 gives a timer of no length.
    return duration < 0 ? FingerUtils::INFINITY_SECONDS : duration;
}

void TapNHold::DefineAnimation()
{
    if (parent) FingerObject().SetParent(parent.Get(), true);
    finger->SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle, true);
}

// The base class demands a name, but DefineAnimation above sets the animations without asking for
// it.
std::string TapNHold::AnimationName() const
{
    return "Tap_Down_Idle";
}

float TapNHold::Length() const
{
    float seconds = HoldSeconds();
    Utility::QelDebugExtensions::Log(QelDebug::Game, fmt::format("{}", seconds));
    return seconds;
}

}  // namespace Qel

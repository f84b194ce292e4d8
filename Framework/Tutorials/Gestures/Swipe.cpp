/*
 * Plays a swipe in one of two ways, chosen by the constructor. A Position swipe stands still while
 * a timer runs and the animation does the sliding; an Interval swipe moves the finger between two
 * points. Both last the measured swipe length, not the step's own duration.
 */
#include "Framework/Tutorials/Gestures/Swipe.h"

#include <cmath>

#include "Engine/World/GameObject.h"
#include "Framework/Tutorials/Finger.h"
#include "Framework/Tutorials/FingerUtils.h"

namespace Qel {

using Tutorials::FingerAnimations;
using Tutorials::FingerUtils;

Swipe::Swipe(Engine::Vec3 point, Directions way) : position(point), direction(way) {}
Swipe::Swipe(const Engine::GameObject& target, Directions way) : Swipe(target.Position(), way) {}
Swipe::Swipe(Engine::Vec3 start, Engine::Vec3 end)
    : startPosition(start), endPosition(end), swipeType(SwipeType::Interval)
{
}
Swipe::Swipe(const Engine::GameObject& start, const Engine::GameObject& end) : Swipe(start.Position(), end.Position())
{
}

FingerAnimations Swipe::IntervalAnimation(Engine::Vec3 start, Engine::Vec3 end)
{
    // Only x and y count. From (0, 0) to (3, -4) the vertical 4 beats 3 and gives down; equal
    // points tie and give right.
    float dx = end.x - start.x, dy = end.y - start.y;
    if (std::fabs(dy) > std::fabs(dx))
        return start.y > end.y ? FingerAnimations::Swipe_Down_Stationary : FingerAnimations::Swipe_Up_Stationary;
    return start.x > end.x ? FingerAnimations::Swipe_Left_Stationary : FingerAnimations::Swipe_Right_Stationary;
}

void Swipe::Kill()
{
    FingerUtils::KillAndClear(tween);
}

void Swipe::Pause()
{
    if (finger) finger->Pause();
    tween.Pause();
}

void Swipe::DefineAnimation()
{
    if (swipeType == SwipeType::Interval) {
        // Only picks the animation; CreateTweens sets it on the finger, so this has to run first.
        swipeAnimation = IntervalAnimation(startPosition, endPosition);
        return;
    }
    // The name is built from the direction's spelling, so Left plays Swipe_Left and renaming a
    // direction would break the lookup.
    finger->SetAnimation("Swipe_" + std::string(EnumName(direction)), "", true);
}

void Swipe::CreateTweens()
{
    FingerUtils::KillAndClear(tween);
    if (swipeType == SwipeType::Position) {
        FingerObject().SetPosition(position);
        tween = Timer(FingerUtils::SWIPE_ANIM_LEENGTH);
        return;
    }
    finger->SetAnimation(swipeAnimation, FingerAnimations::None, true);
    FingerObject().SetPosition(startPosition);
    tween = tParams(Engine::Tween::Move(FingerObject(), endPosition, FingerUtils::SWIPE_ANIM_LEENGTH));
}

}  // namespace Qel

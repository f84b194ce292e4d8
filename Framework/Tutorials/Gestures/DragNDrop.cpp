/*
 * Builds press, drag and release as one sequence, so that they loop, pause and end together.
 * DefineAnimation starts the press animation, the end of the path switches to the lift, and a step
 * callback presses again for the next loop. The way points must stay non-empty, because
 * CreateTweens starts from the first one.
 */
#include "Framework/Tutorials/Gestures/DragNDrop.h"

#include <stdexcept>

#include "Engine/World/GameObject.h"
#include "Framework/Tutorials/Finger.h"
#include "Framework/Tutorials/FingerUtils.h"
#include "Framework/Tutorials/Gestures/Drag.h"

namespace Qel {

using Tutorials::FingerAnimations;
using Tutorials::FingerUtils;

DragNDrop::DragNDrop(Engine::Vec3 start, Engine::Vec3 end, float seconds)
    : DragNDrop(std::vector<Engine::Vec3>{start, end}, seconds, Engine::PathType::CatmullRom, PathMode::Full3D)
{
}

DragNDrop::DragNDrop(std::vector<Engine::Vec3> points, float seconds, Engine::PathType pathType, PathMode pathMode)
    : wayPoints(std::move(points)), type(pathType), mode(pathMode)
{
    if (wayPoints.empty()) throw std::invalid_argument("a drag-and-drop needs at least one point");
    duration = seconds;
    // The previous loop left the finger lifted, so each step end puts it back to pressed. The
    // callback captures this object's address, so a copied gesture would still act on the
    // original.
    onStepCompleteCallbacks.emplace_back([this] {
        if (finger) finger->SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle, false);
    });
}

DragNDrop::DragNDrop(const std::vector<const Engine::GameObject*>& targets, float seconds, Engine::PathType pathType,
                     PathMode pathMode)
    : DragNDrop(PositionsOf(targets), seconds, pathType, pathMode)
{
}

DragNDrop::DragNDrop(const Engine::GameObject& start, const Engine::GameObject& end, float seconds,
                     Engine::PathType pathType, PathMode pathMode)
    : DragNDrop(std::vector<Engine::Vec3>{start.Position(), end.Position()}, seconds, pathType, pathMode)
{
}

void DragNDrop::Kill()
{
    FingerUtils::KillAndClear(tween);
}

void DragNDrop::Pause()
{
    if (finger) finger->Pause();
    // The sequence is paused along with the hand; otherwise the path would carry a frozen finger
    // onwards. The pause callbacks run even when no finger is held.
    tween.Pause();
    StartCallbacks(onPauseCallbacks);
}

void DragNDrop::DefineAnimation()
{
    finger->SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle, false);
}

void DragNDrop::CreateTweens()
{
    Engine::GameObject& object = FingerObject();
    object.SetPosition(wayPoints.front());
    FingerUtils::KillAndClear(tween);

    // The tweened value is thrown away; this part only fills the time of the press animation and
    // keeps the update callbacks running before the finger moves.
    auto press = Engine::Tween::Float(0, 1, FingerUtils::TAP_DOWN_ANIM_LENGTH, [](float) {
                 }).OnStart([this] {
                       StartCallbacks(onStartCallbacks);
                   }).OnUpdate([this] { StartCallbacks(onUpdateCallbacks); });
    // Only this part takes the ease and the speed setting, so the press and the release keep their
    // fixed times.
    auto drag = Engine::Tween::Path(object, PathAfterStart(wayPoints), duration, type)
                    .SetSpeedBased(speedBased)
                    .SetEase(ease)
                    .OnStart([this] { StartCallbacks(onStartCallbacks); })
                    .OnUpdate([this] { StartCallbacks(onUpdateCallbacks); })
                    .OnWaypoint([this](int index) { StartCallbacks(onWaypointChangeCallbacks, index); })
                    .OnComplete([this] {
                        // The lift begins when the path ends and plays during the release part.
                        // With a press of 0.3 s and a drag of 2 s, timed by duration, the lift
                        // starts at 2.3 s and the loop ends at 2.6 s.
                        if (finger) finger->SetAnimation(FingerAnimations::Tap_Up, FingerAnimations::Idle, false);
                    });
    // The release waits as long as the press did.
    auto release = Engine::Tween::Float(0, 1, FingerUtils::TAP_DOWN_ANIM_LENGTH, [](float) {}).OnUpdate([this] {
        StartCallbacks(onUpdateCallbacks);
    });
    // Loops, time scale and completion belong to the whole sequence, so a loop repeats the press
    // and release too, and the chain hears of completion only after the last release.
    tween = Engine::Sequence::Create()
                .Append(press)
                .Append(drag)
                .Append(release)
                .SetLoops(loops, loopType)
                .SetUpdate(unscaledTime)
                .SetLink(object)
                .OnStepComplete([this] { StartCallbacks(onStepCompleteCallbacks); })
                .OnComplete([this] { StartCallbacks(onCompleteCallbacks); });
}

}  // namespace Qel

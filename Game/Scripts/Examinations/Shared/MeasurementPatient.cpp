/*
 * Moves and animates a patient figure in the measuring scenes. Animations go through one helper
 * that returns their length, which then times the return to idle. Reaching the spot is announced
 * through a virtual call, so the derived patient decides which event is raised.
 */
#include "Game/Scripts/Examinations/Shared/MeasurementPatient.h"

#include <cmath>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/World/Screen.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

void MeasurementPatient::Reflect(Engine::Schema<MeasurementPatient>& s)
{
    s.Field("animator", &Self::animator)
        .Field("measurementPos", &Self::measurementPos)
        .Field("coll", &Self::coll)
        .Field("charIndex", &Self::charIndex)
        .Method("Joy", &Self::Joy)
        .Method("GoToMeasurementPos", &Self::GoToMeasurementPos);
}

float MeasurementPatient::SetAnimation(const std::string& name, bool loop)
{
    auto* figure = animator.Get();
    // A patient without a figure reports 0 seconds, so the callers' timing still works and their
    // sounds still play.
    if (!figure) return 0;
    figure->SetAnimation(0, name, loop);
    return figure->Duration(name);
}

void MeasurementPatient::IdleAfter(float seconds)
{
    Qel::DelayedCallHandler::Invoke(this, {this, [this] { SetAnimation("idel", true); }}, seconds);
}

void MeasurementPatient::Joy()
{
    // Only the sound is guarded against overlapping itself; the animation starts afresh on each
    // call.
    if (!AudioController::IsSoundPlaying("joy", false)) AudioController::PlaySound("joy", StreamGroup::FX, 0.5f);
    IdleAfter(SetAnimation("joy", false));
}

void MeasurementPatient::React(bool joyful)
{
    if (joyful) {
        // The looped joy is held for 1.9 times its length: a 2 s animation gives way to the idle
        // after 3.8 s.
        IdleAfter(SetAnimation("joy", true) * joyHoldFactor);
        AudioController::PlaySound("joy", StreamGroup::FX);
    } else {
        IdleAfter(SetAnimation("sad", false));
        AudioController::PlaySound("sad", StreamGroup::FX);
    }
}

void MeasurementPatient::StandOnMeasurementPos()
{
    if (auto* spot = measurementPos.Get()) gameObject().SetPosition(spot->Position());
}

void MeasurementPatient::EnableCollider(bool enable)
{
    if (auto* c = coll.Get()) c->SetEnabled(enable);
}

void MeasurementPatient::GoToMeasurementPos()
{
    auto* spot = measurementPos.Get();
    // Without a spot there is no walk, and the arrival is not announced either.
    if (!spot) return;
    SetAnimation("walk", true);
    auto from = gameObject().Position(), to = spot->Position();
    float distance = std::hypot(to.x - from.x, to.y - from.y);
    // Time grows with distance, which keeps the pace even: a spot 3 across and 4 up is 5 units
    // away and takes 1.5 s. The idle is set before the announcement, so an animation started by a
    // listener isn't overwritten.
    Engine::Tween::Move(gameObject(), to, distance * walkSecondsPerUnit).OnComplete([this] {
        SetAnimation("idel", true);
        RaiseStandInPos();
    });
}

void MeasurementPatient::WalkOut(float rise)
{
    // Half a turn about the vertical axis mirrors the flat figure, so that it faces the way it
    // leaves.
    gameObject().SetEulerAngles({0, 180, 0});
    float rightEdge = Engine::Screen::ScreenToWorld({static_cast<float>(Engine::Screen::Width()), 0}).x;
    auto at = gameObject().Position();
    // The goal lies 5 units past the right edge, worked out from the current screen width: an edge
    // at 8 gives x = 13. The time is fixed, so a patient starting further left walks faster.
    Engine::Tween::Move(gameObject(), {rightEdge + 5, at.y + rise, 0}, walkOutSeconds);
    SetAnimation("walk", true);
    AudioController::PlaySound("walk_loop", StreamGroup::FX, 1, true);
}

ENGINE_REGISTER_COMPONENT(MeasurementPatient);

}  // namespace Game

/*
 * Plays a figure's reactions on animation track 0 and returns it to the idle loop through one
 * delayed call, held in backToIdle. Joy and Sad go through React, which times that call by the
 * length Play returns. React and WalkOut both stop the waiting call, so an old idle cannot break
 * into what came after it.
 */
#include "Game/Scripts/Examinations/Shared/TestPatient.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tween.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"

namespace Game {

using Qel::AudioController;
using Qel::DelayedCallHandler;
using Qel::StreamGroup;

void TestPatient::Reflect(Engine::Schema<TestPatient>& s)
{
    s.Field("charIndex", &Self::charIndex).Method("Joy", &Self::Joy).Method("Sad", &Self::Sad);
}

void TestPatient::Awake()
{
    animator = GetComponent<Engine::SkeletonAnimation>();
}

void TestPatient::Start()
{
    Play("idel", true);
}

float TestPatient::Play(const std::string& name, bool loop)
{
    // The name is kept even without a figure; the 0 returned then gives React's idle no delay.
    track = name;
    auto* figure = animator.Get();
    if (!figure) return 0;
    figure->SetAnimation(0, name, loop);
    return figure->Duration(name);
}

void TestPatient::React(const std::string& name, float volume, bool loop)
{
    if (!AudioController::IsSoundPlaying(name, StreamGroup::FX))
        AudioController::PlaySound(name, StreamGroup::FX, volume);
    float duration = Play(name, loop);
    // A newer reaction owns the figure: the idle an older one asked for must not cut it short.
    DelayedCallHandler::StopDelayedCall(backToIdle);
    backToIdle = DelayedCallHandler::Invoke(this, {this, [this] { Play("idel", true); }}, duration);
}

Engine::Tween TestPatient::WalkOut(float facingY, float toX)
{
    // Nor may a reaction's idle stop the walk.
    DelayedCallHandler::StopDelayedCall(backToIdle);
    gameObject().SetEulerAngles({0, facingY, 0});
    auto at = gameObject().Position();
    // The height is read from the figure, but the walk ends at z 0 whatever its depth was.
    auto move = Engine::Tween::Move(gameObject(), {toX, at.y, 0}, walkOutSeconds);
    Play("walk", true);
    AudioController::PlaySound("walk_loop", StreamGroup::FX, 1, true);
    return move;
}

ENGINE_REGISTER_COMPONENT(TestPatient);

}  // namespace Game

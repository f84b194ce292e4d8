#include "Game/Scripts/Examinations/TestingVision/TestingVisionCharacter.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tween.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Framework/UI/GetScreen.h"
#include "Game/Scripts/Examinations/TestingVision/TestingVisionController.h"

namespace Game {

using Qel::AudioController;
using Qel::DelayedCallHandler;
using Qel::StreamGroup;

void TestingVisionCharacter::Awake()
{
    animator = GetComponent<Engine::SkeletonAnimation>();
}

void TestingVisionCharacter::OnEnable()
{
    ListenWhileEnabled(TestingVisionController::onFinish, &Self::OnFinish);
    ListenWhileEnabled(TestingVisionController::onFinishGoExit, &Self::GoToExit);
    ListenWhileEnabled(TestingVisionController::right, &Self::Joy);
    ListenWhileEnabled(TestingVisionController::wrong, &Self::Sad);
}

void TestingVisionCharacter::Start()
{
    Play("idel", true);
}

float TestingVisionCharacter::Play(const std::string& name, bool loop)
{
    track = name;
    auto* figure = animator.Get();
    if (!figure) return 0;
    figure->SetAnimation(0, name, loop);
    return figure->Duration(name);
}

void TestingVisionCharacter::BackToIdle(float after)
{
    // A newer reaction owns the figure: the stand that an older one asked for must not cut it short.
    DelayedCallHandler::StopDelayedCall(backToIdle);
    backToIdle = DelayedCallHandler::Invoke(this, {this, [this] { Play("idel", true); }}, after);
}

void TestingVisionCharacter::React(const std::string& name)
{
    if (!AudioController::IsSoundPlaying(name, StreamGroup::FX))
        AudioController::PlaySound(name, StreamGroup::FX, reactionVolume);
    BackToIdle(Play(name, false));
}

void TestingVisionCharacter::OnFinish()
{
    if (!AudioController::IsSoundPlaying("joy", StreamGroup::FX)) AudioController::PlaySound("joy", StreamGroup::FX);
    BackToIdle(Play("joy", true));
}

void TestingVisionCharacter::GoToExit()
{
    DelayedCallHandler::StopDelayedCall(backToIdle);
    gameObject().SetEulerAngles({0, 0, 0});
    auto at = gameObject().Position();
    Engine::Tween::Move(gameObject(), {Qel::GetScreen::Left() - walkOutBeyond, at.y, 0}, walkOutSeconds)
        .SetEase(Engine::Ease::Linear);
    Play("walk", true);
    AudioController::PlaySound("walk_loop", StreamGroup::FX, 1, true);
}

ENGINE_REGISTER_COMPONENT(TestingVisionCharacter);

}  // namespace Game

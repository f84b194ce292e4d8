#include "Game/Scripts/Examinations/TestingHearing/TestingHearingCharacter.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tween.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Screen.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/Examinations/TestingHearing/TestingHearingController.h"

namespace Game {

using Qel::AudioController;
using Qel::DelayedCallHandler;
using Qel::StreamGroup;

void TestingHearingCharacter::Reflect(Engine::Schema<TestingHearingCharacter>& s)
{
    s.Field("charIndex", &Self::charIndex).Method("Joy", &Self::Joy).Method("Sad", &Self::Sad);
}

void TestingHearingCharacter::Awake()
{
    animator = GetComponent<Engine::SkeletonAnimation>();
}

void TestingHearingCharacter::OnEnable()
{
    ListenWhileEnabled(TestingHearingController::onFinish, &Self::OnFinish);
    ListenWhileEnabled(TestingHearingController::onFinishGoExit, &Self::GoToExit);
    ListenWhileEnabled(TestingHearingController::right, &Self::Joy);
    ListenWhileEnabled(TestingHearingController::wrong, &Self::Sad);
}

void TestingHearingCharacter::Start()
{
    Play("idel", true);
}

float TestingHearingCharacter::Play(const std::string& name, bool loop)
{
    track = name;
    auto* figure = animator.Get();
    if (!figure) return 0;
    figure->SetAnimation(0, name, loop);
    return figure->Duration(name);
}

void TestingHearingCharacter::React(const std::string& name, float volume)
{
    if (!AudioController::IsSoundPlaying(name, StreamGroup::FX))
        AudioController::PlaySound(name, StreamGroup::FX, volume);
    float duration = Play(name, false);
    // A later reaction owns the figure: only the last one's end brings the idle back.
    int reaction = ++reactions;
    DelayedCallHandler::Invoke(this,
                               {this,
                                [this, reaction] {
                                    if (reaction == reactions) Play("idel", true);
                                }},
                               duration);
}

void TestingHearingCharacter::GoToExit()
{
    gameObject().SetEulerAngles({0, 180, 0});
    auto at = gameObject().Position();
    float right = Engine::Screen::ScreenToWorld({static_cast<float>(Engine::Screen::Width()), 0}).x;
    Engine::Tween::Move(gameObject(), {right + walkOutBeyond, at.y, 0}, walkOutSeconds);
    Play("walk", true);
    AudioController::PlaySound("walk_loop", StreamGroup::FX, 1, true);
}

ENGINE_REGISTER_COMPONENT(TestingHearingCharacter);

}  // namespace Game

/*
 * Drives one skeleton figure through delayed calls, skeleton events and a sound's completion.
 * Enabling schedules BeginAnimations, which fills track 0 and ties the "talk" event to Talk; Talk
 * plays the sound, and its end leads to StartAnimation. From there StartAnimation schedules itself
 * again, so the idles keep being queued whether or not another "talk" arrives. The two routine
 * handles are what lets OnDisable cut this chain.
 */
#include "Game/Scripts/Interface/CharacterAnimationsController.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/SkeletonMotion.h"
#include "Engine/World/Random.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"

namespace Game {

void CharacterAnimationsController::Reflect(Engine::Schema<CharacterAnimationsController>& s)
{
    s.Field("_animPerson", &Self::_animPerson)
        .Field("_animIdle0", &Self::_animIdle0)
        .Field("_animIdle1", &Self::_animIdle1)
        .Field("_animSound", &Self::_animSound)
        .Method("StartAnimation", &Self::StartAnimation);
}

void CharacterAnimationsController::OnEnable()
{
    pendingStart = Qel::DelayedCallHandler::Invoke(this, {this, &Self::BeginAnimations}, StartDelay, true);
}

void CharacterAnimationsController::OnDisable()
{
    // Delayed calls outlive a switched-off component; these two would restart a hidden figure.
    Qel::DelayedCallHandler::StopDelayedCall(pendingStart);
    Qel::DelayedCallHandler::StopDelayedCall(_startFunctionTween);
}

void CharacterAnimationsController::BeginAnimations()
{
    if (auto* figure = _animPerson.Get()) {
        ListenWhileEnabled(figure->keyEvent, &Self::OnSkeletonEvent);
        // SetAnimation replaces what track 0 plays and the next two queue behind it, so this order
        // is the playing order; an empty name drops its step.
        if (!_animIdle0.empty()) figure->SetAnimation(0, _animIdle0, true);
        if (!_animSound.empty()) figure->AddAnimation(0, _animSound, true, 0);
        if (!_animIdle1.empty()) figure->AddAnimation(0, _animIdle1, true, 0);
    }
    // Done at each start, even without a figure, so an action put on "talk" before this point is
    // replaced by Talk.
    SetCallBackToEvent(TalkEvent, [this] { Talk(); });
}

void CharacterAnimationsController::OnSkeletonEvent(Engine::TrackEntry&, const Engine::SkeletonEvent& event)
{
    // find adds no entry for an unknown event, and the second test matters because calling an
    // empty std::function throws.
    auto found = _eventsCallBacks.find(event.name);
    if (found != _eventsCallBacks.end() && found->second) found->second();
}

void CharacterAnimationsController::SetCallBackToEvent(const std::string& eventName, std::function<void()> callBack)
{
    _eventsCallBacks[eventName] = std::move(callBack);
}

void CharacterAnimationsController::Talk()
{
    Qel::AudioController::PlaySound(TalkSound, Qel::StreamGroup::FX, 1, false).OnComplete({this, &Self::OnTalkDone});
}

void CharacterAnimationsController::OnTalkDone()
{
    // The sound can end after the component was switched off; going on would then start a new
    // restart chain that OnDisable has already run too early to stop.
    if (IsActiveAndEnabled()) StartAnimation();
}

void CharacterAnimationsController::StartAnimation()
{
    AddAnimation(_animIdle0, false, 0);
    AddAnimation(_animIdle1, true, 0);
    // One chain only: a second "talk" before the restart replaces the pending one.
    Qel::DelayedCallHandler::StopDelayedCall(_startFunctionTween);
    _startFunctionTween = Qel::DelayedCallHandler::Invoke(this, {this, &Self::StartAnimation},
                                                          Engine::Random::Range(RestartMin, RestartMax), true);
}

void CharacterAnimationsController::AddAnimation(const std::string& nameAnimation, bool loop, int trackIndex)
{
    if (auto* figure = _animPerson.Get(); figure && !nameAnimation.empty())
        figure->AddAnimation(trackIndex, nameAnimation, loop, 0);
}

void CharacterAnimationsController::SetAnimation(const std::string& nameAnimation, bool loop, int trackIndex)
{
    if (auto* figure = _animPerson.Get(); figure && !nameAnimation.empty())
        figure->SetAnimation(trackIndex, nameAnimation, loop);
}

ENGINE_REGISTER_COMPONENT(CharacterAnimationsController);

}  // namespace Game

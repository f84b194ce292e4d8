#include "Framework/Tutorials/TutorialPrimitiveBase.h"

#include "Engine/World/GameObject.h"
#include "Engine/World/Probe.h"
#include "Framework/Tutorials/Finger.h"

namespace Qel::Tutorials {

TutorialPrimitiveBase::~TutorialPrimitiveBase()
{
    tween.Kill(false);
}

void TutorialPrimitiveBase::Complete()
{
    Kill();
    StartCallbacks(onCompleteCallbacks);
}

void TutorialPrimitiveBase::SetFinger(Finger& value)
{
    finger = &value;
}

Engine::GameObject& TutorialPrimitiveBase::FingerObject() const
{
    return finger->gameObject();
}

void TutorialPrimitiveBase::Play()
{
    finger->Show();
    DefineAnimation();
    CreateTweens();
    // Each step puts the finger on its own point: whoever follows hints looks there now.
    if (finger) Engine::Probe::hintShown.Raise(FingerObject().Position());
}

void TutorialPrimitiveBase::StartCallbacks(const std::vector<Action>& callbacks)
{
    // A callback may move the tutorial on and so play other steps; the list itself never changes
    // after set-up, but a copy keeps that true whatever a callback does.
    auto calls = callbacks;
    for (const Action& call : calls) call();
}

void TutorialPrimitiveBase::StartCallbacks(const std::vector<Delegate<void(int)>>& callbacks, int index)
{
    auto calls = callbacks;
    for (const auto& call : calls) call(index);
}

Engine::Tween TutorialPrimitiveBase::tParams(Engine::Tween tween) const
{
    // The lists are read when the tween calls, so callbacks added later still run; the step
    // outlives its tweens because every replay and every Kill ends them first.
    tween.OnStart([this] { StartCallbacks(onStartCallbacks); })
        .OnUpdate([this] { StartCallbacks(onUpdateCallbacks); })
        .OnStepComplete([this] { StartCallbacks(onStepCompleteCallbacks); })
        .OnWaypoint([this](int index) { StartCallbacks(onWaypointChangeCallbacks, index); })
        .OnComplete([this] { StartCallbacks(onCompleteCallbacks); })
        .SetLoops(loops, loopType)
        .SetEase(ease)
        .SetUpdate(unscaledTime)
        .SetDelay(delay)
        .SetSpeedBased(speedBased);
    return tween;
}

Engine::Tween TutorialPrimitiveBase::Timer(float seconds) const
{
    return tParams(Engine::Tween::Float(0, 1, seconds, [](float) {}).SetLink(FingerObject()));
}

}  // namespace Qel::Tutorials

/*
 * Plays a fixed scene: three looping sitting poses, one voice line, a talking pose partway through
 * it and then a change of scene.
 */
#include "Game/Scripts/Sofa/SofaBeforeUrgentCallController.h"

#include <algorithm>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/World/Schema.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"

namespace Game {

void SofaBeforeUrgentCallController::Reflect(Engine::Schema<SofaBeforeUrgentCallController>& s)
{
    s.Field("blusetteAnimator", &Self::blusetteAnimator)
        .Field("wendleAnimator", &Self::wendleAnimator)
        .Field("tibboAnimator", &Self::tibboAnimator);
}

void SofaBeforeUrgentCallController::Start()
{
    blusetteAnimator->SetAnimation(0, "sit_nout", true);
    wendleAnimator->SetAnimation(0, "sit_hat", true);
    tibboAnimator->SetAnimation(0, "sit_hat", true);
    StartRoutine(Run());
}

Engine::Routine SofaBeforeUrgentCallController::Run()
{
    // The result of PlaySound is used as the length of the line in seconds.
    const float line = static_cast<float>(Qel::AudioController::PlaySound("6wj-216", Qel::StreamGroup::VOICE));
    co_await Engine::Seconds(talkAfterSeconds);
    blusetteAnimator->SetAnimation(0, "sit_nout_talk", true);
    // The time already waited is taken off: a 10 s line leaves 7 s. For a line shorter than 3 s
    // the rest is 0, so the scene still moves on.
    auto rest = Engine::Seconds(std::max(line - talkAfterSeconds, 0.f));
    co_await rest;
    SceneLoader::LeaveTo(Scenes::PreUrgentCall);
}

ENGINE_REGISTER_COMPONENT(SofaBeforeUrgentCallController);

}  // namespace Game

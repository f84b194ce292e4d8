/*
 * Walks three figures to their seats side by side and leaves the scene when the time of the voice
 * line is up. Start shows sitting poses, which the walks replace as they begin. Two of the walks
 * share WalkAndSit; Tibbo's goes through the same stages itself, with footsteps that end on
 * arrival and a banner after he is seated.
 */
#include "Game/Scripts/Sofa/SofaController.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/TrackEntry.h"
#include "Engine/Animation/Tween.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Schema.h"
#include "Framework/Ads/AdsManager.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

namespace {

constexpr float sitDownVolume = 0.8f;
constexpr float footstepsVolume = 0.5f;
constexpr float tibboWalkSeconds = 5;

}  // namespace

void SofaController::Reflect(Engine::Schema<SofaController>& s)
{
    s.Field("blusetteAnimator", &Self::blusetteAnimator)
        .Field("wendleAnimator", &Self::wendleAnimator)
        .Field("tibboAnimator", &Self::tibboAnimator)
        .Field("blusettePos", &Self::blusettePos)
        .Field("wendlePos", &Self::wendlePos)
        .Field("tibboPos", &Self::tibboPos);
}

void SofaController::Start()
{
    blusetteAnimator->SetAnimation(0, "sit_nout", true);
    wendleAnimator->SetAnimation(0, "sit_hat", true);
    tibboAnimator->SetAnimation(0, "sit_hat", true);
    StartRoutine(Run());
}

Engine::Routine SofaController::Run()
{
    // Without its voice (no bundle arrived) nothing plays: the friends then walk in before the game goes on.
    auto voice = AudioController::Play({"6wj-9"}).Group(static_cast<int>(StreamGroup::VOICE)).Start();
    // The fallback of 5 s covers the longest of the walks (2, 3 and 5 s), but not the sitting down
    // that follows it.
    const float line = voice.IsLive() ? static_cast<float>(voice) : tibboWalkSeconds;
    // The walks are started, not awaited: they overlap, and the wait below alone decides when the
    // scene is left.
    StartRoutine(WendleWalk());
    StartRoutine(TibboWalk());
    StartRoutine(BlusetteWalk());
    co_await Engine::Seconds(line);
    SceneLoader::LeaveTo(Scenes::Reception);
}

// The references and the text pointers are used again after the waits, so they must outlive the
// routine. The callers pass scene objects and string literals.
Engine::Routine SofaController::WalkAndSit(Engine::SkeletonAnimation& figure, const Engine::GameObject& place,
                                           const char* walk, float seconds, const char* sitDown, float rise,
                                           bool faceForward)
{
    auto& body = figure.gameObject();
    figure.SetAnimation(0, walk, true);
    const auto target = place.Position();
    // The move and the wait take the same time, so the figure reaches its place as the walking
    // pose gives way to sitting down.
    Engine::Tween::Move(body, target, seconds).SetEase(Engine::Ease::Linear);
    co_await Engine::Seconds(seconds);

    auto sitting = figure.SetAnimation(0, sitDown, false);
    // Without a track entry the length is 0: the rise and the wait take no time, and the caller
    // still goes on to its sitting loop.
    const float length = sitting ? sitting->Duration() : 0.f;
    Engine::Tween::Move(body, {target.x, target.y + rise, 0}, length);
    // Clears any turn the figure had while walking.
    if (faceForward) body.SetLocalEulerAngles({0, 0, 0});
    AudioController::PlaySound("sits_down", StreamGroup::FX, sitDownVolume);
    auto wait = Engine::Seconds(length);
    co_await wait;
}

Engine::Routine SofaController::WendleWalk()
{
    auto walk = WalkAndSit(*wendleAnimator, *wendlePos, "walk_hat", 2, "chair_2", 1, true);
    co_await walk;
    wendleAnimator->SetAnimation(0, "sit_hat", true);
}

Engine::Routine SofaController::TibboWalk()
{
    // The handle is kept so that the footsteps can be stopped when the walk ends.
    auto steps = AudioController::PlaySound("run_loop", StreamGroup::FX, footstepsVolume, true);
    tibboAnimator->SetAnimation(0, "walk_hat", true);
    auto& body = tibboAnimator->gameObject();
    const auto target = tibboPos->Position();
    Engine::Tween::Move(body, target, tibboWalkSeconds).SetEase(Engine::Ease::Linear);
    co_await Engine::Seconds(tibboWalkSeconds);

    steps.Stop();
    auto sitting = tibboAnimator->SetAnimation(0, "chair_2", false);
    const float length = sitting ? sitting->Duration() : 0.f;
    // Tibbo's seat is 1.7 units above his place, where the other two rise by 1.
    Engine::Tween::Move(body, {target.x, target.y + 1.7f, 0}, length);
    AudioController::PlaySound("sits_down", StreamGroup::FX, sitDownVolume);
    auto wait = Engine::Seconds(length);
    co_await wait;
    tibboAnimator->SetAnimation(0, "sit_hat", true);
    // Asked for only once Tibbo is seated, after his 5 s walk and the sitting-down motion.
    Qel::ADS::Core::AdsManager::ShowSmallBanner();
}

Engine::Routine SofaController::BlusetteWalk()
{
    auto walk = WalkAndSit(*blusetteAnimator, *blusettePos, "walk_nout", 3, "sit_nout_0", 1, false);
    co_await walk;
    blusetteAnimator->SetAnimation(0, "sit_nout", true);
    // Her talking pose thus begins 5 s plus the length of the sitting-down motion after her walk
    // starts: 3 s of walking, the motion, then this pause.
    co_await Engine::Seconds(2);
    blusetteAnimator->SetAnimation(0, "sit_nout_talk", true);
}

ENGINE_REGISTER_COMPONENT(SofaController);

}  // namespace Game

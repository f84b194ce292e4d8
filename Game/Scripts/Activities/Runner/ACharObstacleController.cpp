/*
 * Drives a walker through each pooled life with tweens: a steady walk left, broken off by a hop
 * when something bumps it and resumed by a delayed call. Enabling resets the life and starts the
 * walk, a collision leads to Bounce, and the delayed call may change lane before it calls WalkOn
 * again. The Extention hooks let subclasses replace animations and add steps without touching that
 * cycle.
 */
#include "Game/Scripts/Activities/Runner/ACharObstacleController.h"

#include <cmath>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/Activities/Runner/RunnerScreen.h"

namespace Game {

void ACharObstacleController::Reflect(Engine::Schema<ACharObstacleController>& s)
{
    s.Field("animator", &Self::animator)
        .Field("lineCoordinates", &Self::lineCoordinates)
        .Field("index", &Self::index)
        .Field("dragBounceValue", &Self::dragBounceValue);
}

// Keeps the started entry in track, from which Bounce reads the length of the hop.
void ACharObstacleController::Play(const std::string& name, bool loop)
{
    if (auto* a = animator.Get()) track = a->SetAnimation(0, name, loop);
}

void ACharObstacleController::StartStep()
{
    // Heights of lanes 0, 1 and 2; they replace whatever the reflected field held before.
    lineCoordinates = {-3.5f, -2.5f, -1.5f};
    ExtentionStart();
}

void ACharObstacleController::ExtentionEnableActions()
{
    if (auto* a = animator.Get(); a && a->Valid()) Play("walk", true);
}

void ACharObstacleController::OnOnEnable()
{
    wallMetThisLife_ = false;
    ExtentionEnableActions();
    EnableCollider(true);
    // Tweens left from an earlier life would pull against the new walk; the kill has to come
    // before WalkOn, or it would end that walk too.
    Engine::Tweens::Kill(gameObject());
    WalkOn();
}

void ACharObstacleController::WalkOn()
{
    float to = RunnerScreen::Left() - walkPastLeft;
    // The time follows from the distance left, so the pace is the same after a hop: from x = 10 to
    // -20 is 30 units, 6 seconds.
    float seconds = speedDelta * std::abs(to - gameObject().Position().x);
    // At an even pace, so that the walk's feet do not slide.
    Engine::Tween::MoveX(gameObject(), to, seconds).SetEase(Engine::Ease::Linear).SetLink(gameObject());
}

void ACharObstacleController::ExtentionBounceAnimation()
{
    Play("bounce", false);
    SayBounceLine();
}

void ACharObstacleController::SayBounceLine() const
{
    if (auto* line = BounceVoice()) Qel::AudioController::PlayVoice(line, 1, false);
}

void ACharObstacleController::OnOnCollisionReaction(const std::string& collidedTag)
{
    // Its collider comes back on after a wall, on the wall or just before it: bumping again would
    // hold the walker there for good, and it would never retire to its pool.
    if (collidedTag == "Wall") {
        // Returning before the kill below leaves the walk tween running, so the walker passes
        // through the wall.
        if (wallMetThisLife_) return;
        wallMetThisLife_ = true;
    }
    ExtentionCollisionActions();
    EnableCollider(false);
    // The walk must end before Bounce starts its jump, as both move the same object.
    Engine::Tweens::Kill(gameObject());
    if (collidedTag == "Player")
        Bounce(false);
    else if (collidedTag == "Wall")
        Bounce(true);
}

void ACharObstacleController::Bounce(bool fromWall)
{
    // This comes first because it sets track, whose duration times the hop: a 1.2 second clip at a
    // dragBounceValue of 0.5 gives 0.6 seconds.
    ExtentionBounceAnimation();
    auto* entry = track.Get();
    float d = (entry ? entry->Duration() : 0) * dragBounceValue;
    auto p = gameObject().Position();
    Engine::Tween::Jump(gameObject(), {p.x + hopBack, p.y, 0}, hopPower, 1, d).SetLink(gameObject());
    int thisLife = Life();
    Qel::DelayedCallHandler::Invoke(this,
                                    {this,
                                     [this, thisLife, fromWall] {
                                         // The copy may have retired, or been handed out again,
                                         // during the hop; acting then would disturb its pool
                                         // return or its next life.
                                         if (Life() != thisLife || Retired()) return;
                                         if (fromWall) {
                                             // Lanes 2 and 0 both lead to lane 1, and a walker
                                             // already there stays. The change of height runs
                                             // alongside the sideways walk started below.
                                             if (currentLineNumber == 2)
                                                 LineControll(false);
                                             else if (currentLineNumber == 0)
                                                 LineControll(true);
                                         }
                                         ExtentionIdleAnimation();
                                         // After a bump by the cart the collider stays off until
                                         // the next enable.
                                         if (fromWall) EnableCollider(true);
                                         WalkOn();
                                     }},
                                    d);
}

void ACharObstacleController::LineControll(bool isIncreasing)
{
    tempLineValue = currentLineNumber;
    if ((isIncreasing && currentLineNumber == 2) || (!isIncreasing && currentLineNumber == 0)) return;
    currentLineNumber += isIncreasing ? 1 : -1;
    if (static_cast<std::size_t>(currentLineNumber) < lineCoordinates.size())
        Engine::Tween::MoveY(gameObject(), lineCoordinates[static_cast<std::size_t>(currentLineNumber)], laneSeconds)
            .SetEase(Engine::Ease::OutBack)
            .SetLink(gameObject());
    Qel::AudioController::PlaySound("UpDown", Qel::StreamGroup::FX, 1, false);
    SetLineLayer(gameObject(), currentLineNumber);
}

void ACharObstacleController::Destroy()
{
    // The subclass cleans up first, while the copy has not yet gone back to its pool.
    ExtentionDestroyActions();
    AObstacleController::Destroy();
}

ENGINE_REGISTER_COMPONENT(ACharObstacleController);

}  // namespace Game

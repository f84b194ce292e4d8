/*
 * Runs one patient from arrival to departure. Start either launches the Arrive routine or puts the
 * patient straight on its seat, and the scene's startCloud event brings up the cloud with the
 * visit time. A touch only raises tapOn; the scene controller answers by deactivating the patients
 * and calling GoToSurvey on the chosen one, which swaps any walk-in for Leave. The collider
 * decides whether a touch counts, and deactivated_ keeps a late arrival from reopening the cloud.
 */
#include "Game/Scripts/Reception/ReceptionCharacter.h"

#include <fmt/format.h>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Random.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Reception/ReceptionSceneController.h"
#include "Game/Scripts/Reception/ThinkCloudController.h"
#include "Game/Scripts/State/MainGameController.h"

namespace Game {

using Engine::Seconds;
using Qel::AudioController;
using Qel::StreamGroup;

void ReceptionCharacter::Reflect(Engine::Schema<ReceptionCharacter>& s)
{
    s.Field("animator", &Self::animator)
        .Field("cloudController", &Self::cloudController)
        .Field("visitHour", &Self::visitHour)
        .Field("visitMinute", &Self::visitMinute)
        .Field("isOnSofa", &Self::isOnSofa)
        .Field("charIndex", &Self::charIndex)
        .Field("charPos", &Self::charPos)
        .Field("nearPos", &Self::nearPos)
        .Field("rotate", &Self::rotate)
        .Field("offsetY", &Self::offsetY)
        .Field("collider", &Self::collider)
        .Method("Activate", &Self::Activate)
        .Method("Deactivate", &Self::Deactivate);
}

void ReceptionCharacter::Awake()
{
    if (!collider) collider = gameObject().GetComponent<Engine::Collider2D>();
    if (!animator) animator = gameObject().GetComponent<Engine::SkeletonAnimation>();
}

void ReceptionCharacter::OnEnable()
{
    ListenWhileEnabled(Engine::Gestures::touchStart, &Self::OnTouchStart);
    ListenWhileEnabled(ReceptionSceneController::startCloud, &Self::ShowCloudWithTime);
}

void ReceptionCharacter::Start()
{
    // Without a game state the patient is treated as on a later visit and appears seated.
    auto* state = MainGameController::Instance();
    if (state && state->isFirstStart) {
        arrival_ = StartRoutine(Arrive());
        return;
    }
    if (rotate) FaceRight();
    if (auto* seat = charPos.Get()) gameObject().SetPosition(seat->Position());
    if (auto* figure = animator.Get()) figure->SetAnimation(0, "sit_idel", true);
}

void ReceptionCharacter::OnTouchStart(const Engine::Gesture& gesture)
{
    // The event is static and shared by the patients, so the object is passed along to tell the
    // listener which one was touched.
    if (gesture.picked.Get() == &gameObject() && ColliderOn()) tapOn.Raise(&gameObject());
}

void ReceptionCharacter::ShowCloudWithTime()
{
    auto* cloud = cloudController.Get();
    if (!cloud) return;
    cloud->SetTime(ReceptionSceneController::VisitTimeText(visitHour, visitMinute));
    cloud->ShowCloud(true);
}

void ReceptionCharacter::FaceRight()
{
    gameObject().SetLocalEulerAngles({0, 180, 0});
}

void ReceptionCharacter::ShowHintOnce()
{
    if (auto* cloud = cloudController.Get()) cloud->HintOnce();
}

void ReceptionCharacter::ShowHintLoop()
{
    if (auto* cloud = cloudController.Get()) cloud->HintLoop();
}

void ReceptionCharacter::Activate()
{
    // This reopens the patient to touches but leaves the cloud alone; Arrive or startCloud shows
    // that.
    deactivated_ = false;
    if (auto* c = collider.Get()) c->SetEnabled(true);
}

void ReceptionCharacter::Deactivate()
{
    // Arrive may still be running here, and hiding the cloud alone would not stop it from showing
    // the cloud at its end.
    deactivated_ = true;
    if (auto* cloud = cloudController.Get()) cloud->ShowCloud(false);
    if (auto* c = collider.Get()) c->SetEnabled(false);
}

bool ReceptionCharacter::ColliderOn() const
{
    auto* c = collider.Get();
    return c && c->IsActiveAndEnabled();
}

void ReceptionCharacter::GoToSurvey()
{
    Deactivate();
    // Arrive has to end before Leave starts, or both would set animations and moves on the same
    // figure.
    arrival_.Stop();
    StartRoutine(Leave());
}

Engine::Routine ReceptionCharacter::Arrive()
{
    auto& self = gameObject();
    co_await Seconds(static_cast<float>(Engine::Random::Range(1, 3)));

    auto steps = AudioController::PlaySound("run_loop", StreamGroup::FX, 0.5f, true);
    if (auto* figure = animator.Get()) figure->SetAnimation(0, "walk", true);
    // One random length serves both the move and the wait, so the steps fall silent as the patient
    // reaches the seat.
    auto walk = static_cast<float>(Engine::Random::Range(3, 6));
    if (auto* near = nearPos.Get()) Engine::Tween::Move(self, near->Position(), walk).SetLink(self);
    co_await Seconds(walk);

    if (rotate) FaceRight();
    steps.Stop();
    AudioController::PlaySound("sits_down", StreamGroup::FX, 0.8f);
    // Stays zero without a figure, so the move to the seat and the wait after it take no time.
    float sitting = 0;
    if (auto* figure = animator.Get()) {
        figure->SetAnimation(0, "sit_down", false);
        sitting = figure->Duration("sit_down");
    }
    if (auto* seat = charPos.Get()) Engine::Tween::Move(self, seat->Position(), sitting).SetLink(self);
    co_await Seconds(sitting);

    if (auto* figure = animator.Get()) figure->SetAnimation(0, "sit_idel", true);
    if (!deactivated_) ShowCloudWithTime();
}

Engine::Routine ReceptionCharacter::Leave()
{
    auto& self = gameObject();
    AudioController::PlaySound("sits_down", StreamGroup::FX, 0.8f);
    FaceRight();
    float standing = 0;
    if (auto* figure = animator.Get()) {
        figure->SetAnimation(0, "stand_up", false);
        standing = figure->Duration("stand_up");
    }
    // The clip's first half plays on the spot and the second half carries the step off the seat.
    // With a clip of 2 seconds and offsetY 0.2, a patient at (2, 1) waits 1 second, then moves to
    // (3, 0.8) in the next.
    co_await Seconds(standing / 2);

    auto from = self.Position();
    Engine::Tween::Move(self, {from.x + 1, from.y - offsetY, 0}, standing / 2)
        .SetEase(Engine::Ease::Linear)
        .SetLink(self);
    co_await Seconds(standing / 2);

    if (auto* figure = animator.Get()) figure->SetAnimation(0, "walk", true);
    auto steps = AudioController::PlaySound("walk_loop", StreamGroup::FX, 1, true);
    auto here = self.Position();
    // Five units past the visible edge, so that the figure is out of view when it stops; the
    // height stays that of the floor it stepped down to.
    Engine::Vec3 door{ReceptionSceneController::ScreenRightEdge() + 5, here.y, 0};
    float seconds = ReceptionSceneController::WalkOutSeconds(here, door);
    Engine::Tween::Move(self, door, seconds).SetEase(Engine::Ease::Linear).SetLink(self);
    co_await Seconds(seconds);
    steps.Stop();
}

ENGINE_REGISTER_COMPONENT(ReceptionCharacter);

}  // namespace Game

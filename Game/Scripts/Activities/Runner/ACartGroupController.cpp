/*
 * Moves the cart among three lanes, keeps its four skeletons on their run loops and hands what it
 * touches to React. Lane changes, asked for or shoved, go through LineControll, which steps the
 * lane, slides the cart and updates its sorting layer together. A touch arrives through one of two
 * physics handlers, and React's answer can send the cart on to AutoChangeLine. The track fields
 * keep the animation last started on a skeleton, so that subclasses can time their waits by it.
 */
#include "Game/Scripts/Activities/Runner/ACartGroupController.h"

#include <fmt/format.h>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Random.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Activities/Runner/AObstacleController.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

void ACartGroupController::Reflect(Engine::Schema<ACartGroupController>& s)
{
    s.Field("lineCoordinates", &Self::lineCoordinates)
        .Field("currentLineNumber", &Self::currentLineNumber)
        .Field("CurrentLine", &Self::CurrentLine)
        .Field("positionController", &Self::positionController)
        .Field("tibbo", &Self::tibbo)
        .Field("wendle", &Self::wendle)
        .Field("blusette", &Self::blusette)
        .Field("telega", &Self::telega)
        .Method("Stop", &Self::Stop);
}

void ACartGroupController::Awake()
{
    collider = gameObject().GetComponent<Engine::Collider2D>();
}

void ACartGroupController::Start()
{
    AudioController::PlaySound("telega_run_loop", StreamGroup::FX, 0.4f, true);
    ResetAnimationsState();
    AObstacleController::SetLineLayer(gameObject(), currentLineNumber);
    // AutoChangeLine chooses by CurrentLine while LineControll steps currentLineNumber, so the two
    // have to stay equal.
    CurrentLine = currentLineNumber;
}

void ACartGroupController::ResetAnimationsState()
{
    tibboTrack = Looping(tibbo.Get(), "run_telega_1_tibbo");
    wendleTrack = Looping(wendle.Get(), "run_telega_1_wendel");
    blusetteTrack = Looping(blusette.Get(), "run_telega_blusette_1");
    telegaTrack = Looping(telega.Get(), "run_telega_1");
}

Engine::TrackEntryRef ACartGroupController::Once(Engine::SkeletonAnimation* skeleton, const std::string& name)
{
    return skeleton ? skeleton->SetAnimation(0, name, false) : Engine::TrackEntryRef{};
}

Engine::TrackEntryRef ACartGroupController::Looping(Engine::SkeletonAnimation* skeleton, const std::string& name)
{
    return skeleton ? skeleton->SetAnimation(0, name, true) : Engine::TrackEntryRef{};
}

// An empty entry, which Once and Looping return when there is no skeleton, counts as 0 seconds, so
// a reaction timed by it simply moves on.
float ACartGroupController::Length(const Engine::TrackEntryRef& entry)
{
    auto* e = entry.Get();
    return e ? e->Duration() : 0;
}

void ACartGroupController::Laugh(const std::string& name, float volume)
{
    if (AudioController::IsSoundPlaying(name, false)) return;
    auto request = AudioController::Play({std::string_view(name)});
    Qel::Group(request).Volume(volume).Start();
}

Engine::Routine ACartGroupController::WaitFor(float seconds)
{
    co_await Engine::Seconds(seconds);
}

// From lane 1, true leads to lane 2 and the height in lineCoordinates[2]; another true there
// returns before any sound or move.
void ACartGroupController::LineControll(bool isIncreasing)
{
    if (stopped) return;
    tempLineValue = currentLineNumber;
    if ((isIncreasing && currentLineNumber == 2) || (!isIncreasing && currentLineNumber == 0)) return;
    currentLineNumber += isIncreasing ? 1 : -1;
    AudioController::PlaySound("Throw", StreamGroup::FX, 1, false);
    // With too few coordinates the cart keeps its height, yet its lane number and sorting layer
    // still change.
    if (static_cast<std::size_t>(currentLineNumber) < lineCoordinates.size())
        Engine::Tween::MoveY(gameObject(), lineCoordinates[static_cast<std::size_t>(currentLineNumber)], laneSeconds)
            .SetEase(Engine::Ease::OutBack)
            .SetLink(gameObject());
    AudioController::PlaySound("UpDown", StreamGroup::FX, 1, false);
    AObstacleController::SetLineLayer(gameObject(), currentLineNumber);
    CurrentLine = currentLineNumber;
}

// An outer lane has one neighbour, so the shove goes inward; from lane 1 a draw of 1 goes up and
// anything else goes down.
void ACartGroupController::AutoChangeLine()
{
    if (CurrentLine == 2)
        LineControll(false);
    else if (CurrentLine == 0)
        LineControll(true);
    else
        LineControll(Engine::Random::Range(0, 2) == 1);
}

void ACartGroupController::Stop()
{
    stopped = true;
    // A cart that still reacts keeps its collider, because its contacts arrive through it.
    if (ReactsWhenStopped()) return;
    if (auto* c = collider.Get()) c->SetEnabled(false);
}

void ACartGroupController::OnTriggerEnter2D(Engine::Collider2D& other)
{
    if (stopped && !ReactsWhenStopped()) return;
    if (React(other.gameObject(), other.gameObject().Tag())) AutoChangeLine();
}

// A solid collision shoves the cart whatever React answers, whereas for a trigger the answer
// decides. Once stopped, LineControll ignores the shove.
void ACartGroupController::OnCollisionEnter2D(Engine::Collision2D& collision)
{
    auto* other = collision.gameObject.Get();
    if ((stopped && !ReactsWhenStopped()) || !other) return;
    React(*other, other->Tag());
    AutoChangeLine();
}

ENGINE_REGISTER_COMPONENT(ACartGroupController);

}  // namespace Game

/*
 * Moves the teapot through its pouring sequence and animates the ingredient and the lid. A pour
 * needs `hasWater` and holds `locked` until the pot is home again, so two sequences never move it
 * at once. The ingredient has its own cycle: a sprite is set, the item moves while the lid is
 * open, and ResetTeaItem() clears both sprite and position for the next one.
 */
#include "Game/Scripts/Activities/TeaTime/TeaPotController.h"

#include <algorithm>

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Animation/TweenSequence.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"

namespace Game {

void TeaPotController::Reflect(Engine::Schema<TeaPotController>& s)
{
    s.Field("pathToPoint", &Self::pathToPoint)
        .Field("pointOverCup", &Self::pointOverCup)
        .Field("teaParticle", &Self::teaParticle)
        .Field("moveDuration", &Self::moveDuration)
        .Field("rotateDuration", &Self::rotateDuration)
        .Field("rotationEase", &Self::rotationEase)
        .Field("delayBeforeRotation", &Self::delayBeforeRotation)
        .Field("delayReturnToInitialState", &Self::delayReturnToInitialState)
        .Field("teaItemSpriteRenderer", &Self::teaItemSpriteRenderer)
        .Field("teaItem", &Self::teaItem)
        .Field("potHat", &Self::potHat)
        .Field("teaItemMovementDuration", &Self::teaItemMovementDuration)
        .Field("teaItemFinalPosition", &Self::teaItemFinalPosition)
        .Method("FillCup", &Self::FillCup);
}

void TeaPotController::Awake()
{
    // Remembered before anything moves the item, for ResetTeaItem() to put it back.
    if (auto* item = teaItem.Get()) teaItemStartPosition = item->LocalPosition();
}

void TeaPotController::OnPress()
{
    Base::OnPress();
    // FillCup() has its own conditions, water and no pour under way, and doesn't ask whether it is
    // the pot's turn.
    FillCup();
}

void TeaPotController::FillCup()
{
    if (!hasWater || locked) return;
    locked = true;
    auto& pot = gameObject();
    // Position and rotation are taken at each pour, so the pot returns to where it stood when this
    // one began.
    Engine::Vec3 homeTurn = pot.EulerAngles();
    Engine::Vec3 home = pot.Position();
    std::vector<Engine::Vec3> way;
    for (auto& point : pathToPoint)
        if (auto* p = point.Get()) way.push_back(p->Position());
    // The way back is the same points reversed, with the start added: points A and B give B, A,
    // home.
    std::vector<Engine::Vec3> back(way.rbegin(), way.rend());
    back.push_back(home);
    // Without a point over the cup the pot keeps its own rotation, and the rest of the sequence
    // still runs.
    Engine::Vec3 pourTurn = pointOverCup ? pointOverCup->EulerAngles() : homeTurn;
    Engine::Ref<Engine::ParticleSystem> stream = teaParticle;

    auto there = Engine::Tween::Path(pot, way, moveDuration, Engine::PathType::CatmullRom);
    // Tea and sound start only when the pot is fully tipped, so the stream runs for
    // `delayReturnToInitialState` seconds before it is stopped.
    auto tip = Engine::Tween::Rotate(pot, pourTurn, rotateDuration).SetEase(rotationEase).OnComplete([stream] {
        fillStarted.Raise();
        if (auto* tea = stream.Get()) tea->Play();
        Qel::AudioController::PlaySound("tea_pour", Qel::StreamGroup::FX);
    });
    auto untip = Engine::Tween::Rotate(pot, homeTurn, rotateDuration).SetEase(rotationEase);
    auto home_ = Engine::Tween::Path(pot, back, moveDuration, Engine::PathType::CatmullRom);
    // The whole pour takes twice the sum of `moveDuration`, `delayBeforeRotation` and
    // `rotateDuration`, plus `delayReturnToInitialState`: with 1, 0.5, 1 and 2 seconds that is 2 *
    // 2.5 + 2 = 7.
    Engine::Sequence::Create()
        .Append(there)
        .AppendInterval(delayBeforeRotation)
        .Append(tip)
        .AppendInterval(delayReturnToInitialState)
        .AppendCallback([stream] {
            if (auto* tea = stream.Get()) tea->Stop();
        })
        .Append(untip)
        .AppendInterval(delayBeforeRotation)
        .Append(home_)
        .AppendCallback([this] {
            // Listeners run while the pot is still locked, so a FillCup() called from one of them
            // does nothing.
            fillFinished.Raise();
            hasWater = false;
            locked = false;
        })
        .SetLink(pot);
}

void TeaPotController::ResetTeaItem()
{
    if (auto* renderer = teaItemSpriteRenderer.Get()) renderer->sprite = nullptr;
    if (auto* item = teaItem.Get()) {
        // A move still running would carry the item away from its start again, so it is ended
        // before the position is set.
        Engine::Tweens::Kill(*item);
        item->SetLocalPosition(teaItemStartPosition);
    }
}

void TeaPotController::SetItemImage(std::shared_ptr<Engine::Sprite> sprite)
{
    if (auto* renderer = teaItemSpriteRenderer.Get()) renderer->sprite = std::move(sprite);
}

void TeaPotController::MoveTeaItem()
{
    // Only the y of `teaItemFinalPosition` is used; the item moves straight up or down.
    if (auto* item = teaItem.Get())
        Engine::Tween::LocalMoveY(*item, teaItemFinalPosition.y, teaItemMovementDuration).SetEase(Engine::Ease::Linear);
    // The lid begins to close just as the item arrives, since its delay is the item's own travel
    // time.
    PlayPotHatAnimation(teaItemMovementDuration);
}

void TeaPotController::PlayPotHatAnimation(float delay)
{
    auto* lid = potHat.Get();
    if (!lid) return;
    // Ends an earlier closing that is still waiting, which would otherwise shut the lid during the
    // new opening.
    Engine::Tweens::Kill(*lid);
    Engine::Tween::LocalRotate(*lid, {0, 0, lidAngle}, lidSeconds).SetEase(Engine::Ease::Linear);
    // Both turns are started now and only the delay keeps them apart, so `delay` should be no
    // shorter than `lidSeconds`.
    Engine::Tween::LocalRotate(*lid, {0, 0, 0}, lidSeconds).SetEase(Engine::Ease::Linear).SetDelay(delay);
}

void TeaPotController::PostDropEvent(TeaItemUIController* item)
{
    onItemDrop.Raise(item);
}

ENGINE_REGISTER_COMPONENT(TeaPotController);

}  // namespace Game

/*
 * Boils and pours in one routine, which a press starts when it is the kettle's turn and `canBoil`
 * is set. The routine's waits set the pace while the tweens run beside it, and `startWater` and
 * `finishWater` are raised from the tweens' ends, not from the waits.
 */
#include "Game/Scripts/Activities/TeaTime/Kettle.h"

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tween.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

void Kettle::Reflect(Engine::Schema<Kettle>& s)
{
    s.Field("_kettle", &Self::_kettle)
        .Field("_smoke", &Self::_smoke)
        .Field("_water", &Self::_water)
        .Field("_finishTransform", &Self::_finishTransform);
}

void Kettle::Start()
{
    // The resting place is read once, here, and the kettle returns to it after pouring; the
    // resting rotation is taken as zero, not read from the object.
    defPos = gameObject().Position();
    defRot = {0, 0, 0};
}

void Kettle::OnPress()
{
    if (!CanInteract()) return;
    // The choice is announced even when `canBoil` is false and no boil follows.
    Base::OnPress();
    if (canBoil) StartRoutine(Boil());
}

Engine::Routine Kettle::Boil()
{
    // Cleared before the first wait, so a second press can't start another routine; it stays false
    // until SetCanBoil(true).
    canBoil = false;
    if (!isStarted) {
        isStarted = true;
        if (auto* figure = _kettle.Get()) figure->SetAnimation(0, "2", false);
        AudioController::PlaySound("tea_boil", StreamGroup::FX);
        co_await Engine::Seconds(boilSeconds);
        if (auto* smoke = _smoke.Get()) smoke->Play();
    }
    // The first boil thus lasts 3 + 3 = 6 seconds before the flight, a later one only 3.
    co_await Engine::Seconds(steamSeconds);
    if (auto* smoke = _smoke.Get()) smoke->Stop();

    auto& kettle = gameObject();
    if (auto* spot = _finishTransform.Get())
        Engine::Tween::Move(kettle, spot->Position(), flySeconds).SetEase(Engine::Ease::Linear);
    Engine::Tween::Rotate(kettle, {0, 0, pourAngle}, tipSeconds)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([water = _water] {
            if (auto* stream = water.Get()) stream->Play();
            AudioController::PlaySound("tea_pour", StreamGroup::FX);
            startWater.Raise();
        });
    // Counted from the start of the tipping, which takes 2 of these 2.5 seconds, so the water runs
    // for about half a second.
    co_await Engine::Seconds(pourSeconds);
    if (auto* stream = _water.Get()) stream->Stop();
    Engine::Tween::Move(kettle, defPos, backSeconds).SetEase(Engine::Ease::Linear);
    Engine::Tween::Rotate(kettle, defRot, backSeconds).SetEase(Engine::Ease::Linear).OnComplete([] {
        finishWater.Raise();
    });
}

ENGINE_REGISTER_COMPONENT(Kettle);

}  // namespace Game

/*
 * Lets the lumps fall on a press and reports the end by a timer, not by the tweens.
 */
#include "Game/Scripts/Activities/TeaTime/Sugar.h"

#include "Engine/Animation/Tween.h"
#include "Engine/World/GameObject.h"
#include "Framework/Timing/DelayedCallHandler.h"

namespace Game {

void Sugar::Reflect(Engine::Schema<Sugar>& s)
{
    s.Field("sugarItems", &Self::sugarItems)
        .Field("cupPos", &Self::cupPos)
        .Field("duration", &Self::duration)
        .Field("ease", &Self::ease);
}

void Sugar::OnPress()
{
    if (!CanInteract()) return;
    Base::OnPress();
    sugarAdded.Raise();
    // Comes after the base's OnPress(), which raises `onItemChosen` only while the turn is still
    // on.
    SetInteractable(false);
    if (auto* cup = cupPos.Get()) {
        float bottom = cup->Position().y;
        for (auto& item : sugarItems)
            if (auto* lump = item.Get()) Engine::Tween::MoveY(*lump, bottom, duration).SetSpeedBased().SetEase(ease);
    }
    // By default 1 + 0.15 = 1.15 seconds; the wait runs even without a cup, so `sugarFinished`
    // still comes.
    Qel::DelayedCallHandler::Invoke(
        this, [] { sugarFinished.Raise(); }, duration + settleSeconds);
}

ENGINE_REGISTER_COMPONENT(Sugar);

}  // namespace Game

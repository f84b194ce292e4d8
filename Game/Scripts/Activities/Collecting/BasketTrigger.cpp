/*
 * Counts pooled items that enter the trigger, writes the new total to both labels and then passes
 * it to the listeners of the shared caught event.
 */
#include "Game/Scripts/Activities/Collecting/BasketTrigger.h"

#include <fmt/format.h>

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Interface/Text.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Pool/PoolObject.h"

namespace Game {

void BasketTrigger::Reflect(Engine::Schema<BasketTrigger>& s)
{
    s.Field("counterText", &Self::counterText)
        .Field("counterTextWin", &Self::counterTextWin)
        .Field("effect", &Self::effect);
}

void BasketTrigger::OnTriggerEnter2D(Engine::Collider2D& other)
{
    auto& item = other.gameObject();
    // Switching an item off below makes it fail this test, so one already caught or missed is not
    // counted again.
    if (!item.GetComponent<PoolObject>() || !item.ActiveInHierarchy()) return;
    ++counter;
    auto shown = fmt::format("{}", counter);
    for (auto* label : {counterText.Get(), counterTextWin.Get()})
        if (label) label->text = shown;
    if (auto* sparkle = effect.Get()) sparkle->Play();
    Qel::AudioController::PlaySound("collect_catch", Qel::StreamGroup::FX);
    item.SetActive(false);
    // Raised last, so listeners find the total updated and the item already off.
    caught.Raise(counter);
}

ENGINE_REGISTER_COMPONENT(BasketTrigger);

}  // namespace Game

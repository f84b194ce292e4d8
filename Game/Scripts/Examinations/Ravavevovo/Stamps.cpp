/*
 * Links a stamp button to the card through sprites: when the card announces the picture it wants,
 * a button whose own picture matches answers by raising its object. A tap goes the other way and
 * hands the button's picture on through the base class's auxiliary panel event.
 */
#include "Game/Scripts/Examinations/Ravavevovo/Stamps.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Interface/Image.h"
#include "Game/Scripts/State/Card/StampController.h"

namespace Game {

void Stamps::Reflect(Engine::Schema<Stamps>& s)
{
    s.Field("stamp", &Self::stamp);
}

bool Stamps::Matches(const Engine::Sprite* offered, const Engine::Sprite* wanted)
{
    // The match is one-way: wanted "heart" takes offered "heart_2", but wanted "heart_2" refuses
    // "heart". A null on either side never matches.
    return offered && wanted && offered->name.starts_with(wanted->name);
}

void Stamps::Awake()
{
    if (stamp) stampImage = stamp->GetComponent<Engine::UI::Image>();
}

void Stamps::OnEnable()
{
    ListenWhileEnabled(StampController::stampSet, &Self::OnStampSet);
}

std::shared_ptr<Engine::Sprite> Stamps::Picture() const
{
    return stampImage ? stampImage->sprite : nullptr;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): it listens to an event that passes a copy
void Stamps::OnStampSet(std::shared_ptr<Engine::Sprite> wanted)
{
    if (Matches(Picture().get(), wanted.get())) stampSet.Raise(&gameObject());
}

void Stamps::OnTapAction()
{
    PostEventTapOnAuxiliaryPanelItem(Picture());
}

ENGINE_REGISTER_COMPONENT(Stamps);

}  // namespace Game

/*
 * Turns a tap on one look into a single pick: the panel's buttons are locked at once, the look
 * shrinks for shrinkSeconds, and then it is hidden and its picture posted to the scene.
 */
#include "Game/Scripts/Examinations/Ravavevovo/Plasters.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/Image.h"
#include "Framework/Timing/DelayedCallHandler.h"

namespace Game {

void Plasters::Reflect(Engine::Schema<Plasters>& s)
{
    s.Field("plaster", &Self::plaster);
}

void Plasters::Awake()
{
    // plasterImage is found through plaster, so with no plaster set it is not looked up here and
    // the pick may carry a null picture.
    if (plaster) plasterImage = plaster->GetComponent<Engine::UI::Image>();
}

void Plasters::OnTapAction()
{
    // The looks of one panel are siblings: the first tap locks them all.
    if (auto* panel = gameObject().Parent())
        for (auto* look : panel->GetComponentsInChildren<Plasters>(true))
            if (auto* button = look->gameObject().GetComponent<Engine::UI::Button>()) button->SetInteractable(false);
    // Read now and captured by value, so the delayed call hands on the picture the look had when
    // tapped.
    auto picture = plasterImage ? plasterImage->sprite : nullptr;
    if (auto* p = plaster.Get()) Engine::Tween::Scale(*p, 0.f, shrinkSeconds);
    Qel::DelayedCallHandler::Invoke(this,
                                    {this,
                                     [this, picture] {
                                         if (auto* p = plaster.Get()) p->SetActive(false);
                                         PostEventTapOnAuxiliaryPanelItem(picture);
                                     }},
                                    shrinkSeconds);
}

ENGINE_REGISTER_COMPONENT(Plasters);

}  // namespace Game

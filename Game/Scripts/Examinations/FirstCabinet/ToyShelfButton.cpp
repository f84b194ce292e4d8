/*
 * Ties the handing out of a toy to its picture's tween: the tap event is posted when the picture
 * has shrunk, and the button takes taps again when it has grown back.
 */
#include "Game/Scripts/Examinations/FirstCabinet/ToyShelfButton.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Log.h"

namespace Game {

template <class Derived>
void ToyShelfButton<Derived>::OnTapAction()
{
    AbuttonFirstCabinetController::OnTapAction();
    Hide();
}

template <class Derived>
void ToyShelfButton<Derived>::Hide()
{
    if (LeavesTheShelf()) gameObject().SetActive(false);
    if (!picture) {
        Engine::Log::Error("{} has no toy picture", gameObject().Path());
        // The toy is still handed out without a picture; otherwise the tap would lead nowhere.
        PostEventTapOnInventarPanelItem();
        return;
    }
    auto shown = picture;
    Engine::Tween::Scale(*picture, 0.f, pictureSeconds).OnComplete([this, shown] {
        // The picture may be gone by the time the tween ends, so the captured reference is looked
        // up again.
        if (auto* p = shown.Get()) p->SetActive(false);
        PostEventTapOnInventarPanelItem();
    });
}

template <class Derived>
void ToyShelfButton<Derived>::Show()
{
    if (!picture) return;
    picture->SetActive(true);
    Engine::Tween::Scale(*picture, 1.f, pictureSeconds).OnComplete([this] {
        canTap = true;
        Shine();
    });
}

// The template's bodies live in this source file, so a new toy button needs its own line here to
// link.
template class ToyShelfButton<ToySharmanka>;
template class ToyShelfButton<ToyBeanbag>;
template class ToyShelfButton<ToyCandie>;
template class ToyShelfButton<ToyMouse>;

ENGINE_REGISTER_COMPONENT(ToySharmanka);
ENGINE_REGISTER_COMPONENT(ToyBeanbag);
ENGINE_REGISTER_COMPONENT(ToyCandie);
ENGINE_REGISTER_COMPONENT(ToyMouse);

}  // namespace Game

/*
 * Takes a dropped ingredient only when its index equals the one the pot accepts now, then passes
 * its picture to the pot, starts the sinking and reports the drop through the pot.
 */
#include "Game/Scripts/Activities/TeaTime/TeaPotDropHandler.h"

#include "Game/Scripts/Activities/TeaTime/TeaItemUIController.h"
#include "Game/Scripts/Activities/TeaTime/TeaPotController.h"

namespace Game {

void TeaPotDropHandler::Reflect(Engine::Schema<TeaPotDropHandler>& s)
{
    s.Field("teaPotController", &Self::teaPotController);
}

bool TeaPotDropHandler::OnDrop(TeaItemUIController& item)
{
    auto* pot = teaPotController.Get();
    // Between orders the pot's index is -1, so an ingredient numbered from 0 up is refused.
    if (!pot || pot->TeaItemIndex() != item.Index()) return false;
    PostEventItemStand();
    pot->ResetTeaItem();
    pot->SetItemImage(item.ImageSprite());
    pot->MoveTeaItem();
    pot->PostDropEvent(&item);
    return true;
}

ENGINE_REGISTER_COMPONENT(TeaPotDropHandler);

}  // namespace Game

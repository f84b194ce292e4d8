#pragma once
// A tea ingredient dragged out of its panel: a copy stays in the panel while it is held, and on
// release, dragged or not, the teapot under the pointer is offered the ingredient.

#include "Game/Scripts/DragDrop/InScroll/DragHandler.h"

namespace Game {

class TeaItemUIDragHandler : public DragHandler {
    ENGINE_COMPONENT(TeaItemUIDragHandler, DragHandler)
public:
    // Shown in the panel while the press lasts.
    Engine::Ref<Engine::GameObject> imageClone;

    static void Reflect(Engine::Schema<TeaItemUIDragHandler>& s);

    void OnBeginDrag() override;
    void OnEndDrag() override;
    // Offers the ingredient to the teapot under the pointer, if there is one.
    void CheckHit();
};

}  // namespace Game

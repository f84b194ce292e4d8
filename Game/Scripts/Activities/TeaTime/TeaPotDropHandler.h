#pragma once
// The teapot's mouth as a drop target: it takes only the ingredient that is ordered now, lets it
// sink into the pot and tells the scene.

#include "Engine/World/Ref.h"
#include "Game/Scripts/DragDrop/InScroll/ItemDropHandler.h"

namespace Game {

class TeaItemUIController;
class TeaPotController;

class TeaPotDropHandler : public ItemDropHandler {
    ENGINE_COMPONENT(TeaPotDropHandler, ItemDropHandler)
public:
    Engine::Ref<TeaPotController> teaPotController;

    static void Reflect(Engine::Schema<TeaPotDropHandler>& s);

    using ItemDropHandler::OnDrop;
    // Whether the ingredient was taken.
    bool OnDrop(TeaItemUIController& item);
};

}  // namespace Game

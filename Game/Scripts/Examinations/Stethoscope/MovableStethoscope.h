#pragma once
// The stethoscope's head (tagged "Injector"): the child drags it onto a listening zone, where it
// docks while the listening bar fills; after a healthy zone it comes back to be dragged again.

#include "Engine/World/Event.h"
#include "Game/Scripts/Examinations/Stethoscope/AItemStethoscopeController.h"

namespace Game {

class CircleBarStectoscopeController;

class MovableStethoscope : public AItemStethoscopeController {
    ENGINE_COMPONENT(MovableStethoscope, AItemStethoscopeController)
public:
    // The first drag of the scene.
    static inline Engine::Event<> onStartMove;
    // The head has docked on a zone.
    static inline Engine::Event<> inChar;

    Engine::Ref<CircleBarStectoscopeController> circleBar;
    bool eventPosted = false;

    static void Reflect(Engine::Schema<MovableStethoscope>& s);

    void OnStartDrag() override;
    void OnCharacterCollision(Engine::GameObject& zone);
    void OnCharacterAction();
    void FinishOperationWithCharacter();
    // Off the zone, in the room again, at its own size; it stays undraggable.
    void Undock();
    // On a zone, from the docking until it is let go.
    bool Docked() const { return docked; }

private:
    bool docked = false;
};

}  // namespace Game

#pragma once
// A remedy on the tray ("Heart", "Mint" or "Candie"): dragged to the patient's mouth it is eaten
// when it is the one the ill zone wants; any other is ignored and returns to where its drag began.

#include "Engine/World/Event.h"
#include "Game/Scripts/Examinations/Stethoscope/AItemStethoscopeController.h"
#include "Game/Scripts/Examinations/Stethoscope/StethoscopeZones.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class MovableStethoscopePill : public AItemStethoscopeController {
    ENGINE_COMPONENT(MovableStethoscopePill, AItemStethoscopeController)
public:
    static inline Engine::Event<> inChar;

    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    StethoscopeZones type = StethoscopeZones::HEART;
    int _defaultSortingOrder = 110;
    // Above everything while held.
    int _draggingSortingOrder = 1000;
    bool isTarget = false;

    static void Reflect(Engine::Schema<MovableStethoscopePill>& s);

    void OnStartDrag() override;
    void OnEndDrag() override;
    void OnCharacterCollision(Engine::GameObject& hint);
    void OnCharacterAction();
    void SetTarget(StethoscopeZones zone) { isTarget = zone == type; }
    bool IsTarget() const { return isTarget; }

protected:
    void Awake() override;

private:
    void SetOrder(int order);
};

}  // namespace Game

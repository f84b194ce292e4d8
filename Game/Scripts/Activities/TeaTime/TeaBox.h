#pragma once
// The tea box that opens the tea party: tapped, it stops being tappable and tells the scene to show
// the wanted tea.

#include "Game/Scripts/Activities/TeaTime/ObjectInteraction.h"

namespace Game {

class TeaBox : public ObjectInteraction {
    ENGINE_COMPONENT(TeaBox, ObjectInteraction)
public:
    static inline Engine::Event<> tapOn;

    static void Reflect(Engine::Schema<TeaBox>& s) { s.Method("PickTea", &Self::PickTea); }

    void SetInteractable(bool value) override;
    void OnPress() override;
    // As a tap, but whether or not it is the box's turn, and without telling the hint.
    void PickTea();

protected:
    void Awake() override;

private:
    // The size the scene gave the box, which the wobble returns to.
    Engine::Vec3 restScale{1, 1, 1};
};

}  // namespace Game

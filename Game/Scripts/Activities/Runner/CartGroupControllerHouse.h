#pragma once
// The cart of the house run: the three hosts and the patient ride it, and each thing it runs into
// sets off its own funny reaction (the pail lands on Tibbo's head, the gown flies over Wendle's
// face). A new hit cuts the running reaction short. Blusette ends each reaction holding its last
// pose, which is her riding pose again, until the cart's run loops are set back.

#include "Game/Scripts/Activities/Runner/ACartGroupController.h"

namespace Game {

class ARunnerHousePersController;

class CartGroupControllerHouse : public ACartGroupController {
    ENGINE_COMPONENT(CartGroupControllerHouse, ACartGroupController)
public:
    static void Reflect(Engine::Schema<CartGroupControllerHouse>& s) { s.Field("persOnTelega", &Self::persOnTelega); }

    Engine::Ref<ARunnerHousePersController> persOnTelega;

    void SetPersOnTelega(ARunnerHousePersController* rider);

protected:
    bool React(Engine::GameObject& other, const std::string& tag) override;

private:
    // The rider, or null with the fault logged once.
    ARunnerHousePersController* Rider();

    // The riders' numbered reaction together (Wendle too when asked), then back on their loops.
    Engine::Routine Ride(int scene, bool withWendle);
    Engine::Routine ToyBox();
    Engine::Routine DryingRack();
    Engine::Routine Bucket();
    Engine::Routine Character();
    Engine::Routine GownFirst();
    Engine::Routine GownSecond();
    Engine::Routine TableFirst();
    Engine::Routine TableSecond();
    Engine::Routine PailFirst();
    Engine::Routine PailSecond();
    // Tibbo, Wendle and the cart back on their loops, then the rider's idle.
    void BackAfterReaction(bool withWendle, bool withTibbo);

    bool riderMissingLogged = false;
};

}  // namespace Game

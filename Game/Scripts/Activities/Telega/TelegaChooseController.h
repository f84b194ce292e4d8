#pragma once
// The cart choice of every regular visit: the patient waits beside the cart while the child picks
// the cart's looks; on done the patient walks to the seat and sits, and the house run follows.

#include "Game/Scripts/Activities/Telega/TelegaChoice.h"
#include "Game/Scripts/Cabinet/ACabinetController.h"

namespace Game {

class APersTelegaChooseController;

class TelegaChooseController : public ACabinetController, public TelegaChoice {
    ENGINE_COMPONENT(TelegaChooseController, ACabinetController)
public:
    static constexpr float runAfter = 5;

    static void Reflect(Engine::Schema<TelegaChooseController>& s);

    Engine::Ref<APersTelegaChooseController> character;
    void OnClick();
    void TelegaSkinButtonController_tapOn(int skin);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};

}  // namespace Game

#pragma once
// The collecting game's patient: shown beside the basket, it watches the books fall and jumps for
// joy at each one caught.

#include "Engine/World/Ref.h"
#include "Game/Scripts/Cabinet/ACabinetController.h"

namespace Game {

class CollectingSceneController : public ACabinetController {
    ENGINE_COMPONENT(CollectingSceneController, ACabinetController)
public:
    static void Reflect(Engine::Schema<CollectingSceneController>&) {}

protected:
    void OnEnable() override;
    void Start() override;

private:
    void OnCaught(int count);

    Engine::Ref<Engine::GameObject> patient;
};

}  // namespace Game

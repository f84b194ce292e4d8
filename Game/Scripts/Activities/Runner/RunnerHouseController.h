#pragma once
// The house run: the cart with the hosts and the patient rolls through the house for `levelTime`
// seconds while the child moves it between three lanes, by the up and down buttons or by tapping
// the road above or below it; then it leaves to the right and the visit goes on to the roll-in.

#include "Engine/Core/Vector.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Game/Scripts/Cabinet/ACabinetController.h"

namespace Engine {
class Collider2D;
namespace UI {
class Slider;
}
}  // namespace Engine

namespace Game {

class CartGroupControllerHouse;
class HouseObstaclesController;
class ParalaxBackground;

class RunnerHouseController : public ACabinetController {
    ENGINE_COMPONENT(RunnerHouseController, ACabinetController)
public:
    // The ride is over.
    static inline Engine::Event<> finish;

    static constexpr float scrollSpeed = 2;
    static constexpr float hintAfter = 0.2f;
    static constexpr float exitSeconds = 2;
    static constexpr float exitBeyondRight = 5;
    static constexpr float switchAfter = 2;
    // Taps this close to the cart's height, or below the road, do not steer.
    static constexpr float tapDeadZone = 0.5f;
    static constexpr float lowestTap = -5;

    static void Reflect(Engine::Schema<RunnerHouseController>& s);

    Engine::Ref<CartGroupControllerHouse> cartGroupController;
    Engine::Ref<HouseObstaclesController> obstaclesController;
    Engine::Ref<ParalaxBackground> paralaxController;
    Engine::Ref<Engine::UI::Slider> filled;
    Engine::Ref<Engine::GameObject> upDownButtons;
    Engine::Ref<Engine::Collider2D> roadCollider;
    int levelTime = 45;
    Engine::Ref<Engine::GameObject> buttonUpPos, roadUpPos, roadDownPos;
    int timePass = 0;
    bool buttonsPlayed = false;
    bool roadPlayed = false;

    void UpButton();
    void DownButton();
    void ActivateControl(bool active);
    bool Finished() const { return finished; }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Steer(bool up);
    void Hint(const Engine::Ref<Engine::GameObject>& at);
    void OnRoadTap(Engine::Vec2 world);
    Engine::Routine EndCheck();
    void Final();

    Engine::RoutineHandle endCheck;
    bool finished = false;
};

}  // namespace Game

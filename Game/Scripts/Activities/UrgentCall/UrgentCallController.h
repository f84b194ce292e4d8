#pragma once
// The street run of an urgent call: the street to the chosen home patient is laid out, the cart
// rolls in while the camera settles, and then for `levelTime` seconds the child steers the cart
// between three lanes, by the up and down buttons or by tapping the road above or below it, past
// what the street throws at it. Nothing is failed: when the time is up the cart rolls up to the
// house and the way back follows.

#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"

namespace Engine {
class Collider2D;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Game {

class CartGroupControllerUrgentCall;
class ObstaclesController;
class ParalaxBackground;
class PlanController;

class UrgentCallController : public Engine::Component {
    ENGINE_COMPONENT(UrgentCallController, Engine::Component)
public:
    // The ride is over.
    static inline Engine::Event<> finish;

    static constexpr float scrollSpeed = 4;
    static constexpr float rollInSeconds = 2;
    static constexpr float rollInTilt = -12;
    static constexpr float rollInStopX = -7;
    static constexpr float rideCameraSize = 4.5f;
    static constexpr float cameraSwingSeconds = 0.5f;
    static constexpr float cameraSettleSeconds = 1.5f;
    static constexpr float cameraSwingX = -27.4f;
    static constexpr float cartFromLeft = 6.5f;
    static constexpr float hintAfter = 0.2f;
    // Taps this close to the cart's height, or below the road, do not steer.
    static constexpr float tapDeadZone = 1;
    static constexpr float lowestTap = -5;
    static constexpr float arrivalSeconds = 3;
    static constexpr float arrivalCameraSize = 7;
    static constexpr float arrivalCameraSeconds = 2;
    static constexpr float switchAfter = 1;

    static void Reflect(Engine::Schema<UrgentCallController>& s);

    Engine::Ref<CartGroupControllerUrgentCall> cartGroupController;
    Engine::Ref<ObstaclesController> obstaclesController;
    Engine::Ref<Engine::GameObject> distanceIndicator;
    Engine::Ref<Engine::UI::Image> filled;
    // One street template a home patient, by home index.
    std::vector<Engine::Ref<Engine::GameObject>> plans;
    Engine::Vec3 startPosCart;
    Engine::Vec3 nextPosCart;
    Engine::Ref<Engine::GameObject> upDownButtons;
    Engine::Ref<Engine::Collider2D> roadCollider;
    int levelTime = 45;
    Engine::Ref<Engine::GameObject> buttonUpPos;

    Engine::Ref<Engine::GameObject> targetPlan;
    Engine::Ref<PlanController> planController;
    Engine::Ref<ParalaxBackground> paralaxController;
    bool buttonsPlayed = false;
    bool roadPlayed = false;
    int timePass = 0;

    void UpButton();
    void DownButton();
    // The end of the ride at once.
    void ShowHouse();
    // The distance bar fills over the ride's time.
    void FillDistanceIndicator();
    bool Riding() const { return riding; }
    bool Finished() const { return finished; }

protected:
    void Start() override;
    void Update() override;

private:
    void LayOutPlan();
    void RollIn();
    void BeginRide();
    void ActivateControl(bool active);
    void Steer(bool up);
    void HintButtons();
    void OnRoadTap(Engine::Vec2 world);
    Engine::Routine EndCheck();
    void Final(bool stopHint);

    bool riding = false;
    bool finished = false;
};

}  // namespace Game

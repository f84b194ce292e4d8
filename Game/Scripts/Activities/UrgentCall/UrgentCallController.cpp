/*
 * Runs the ride as a one-way sequence. Start hides the controls, lays out the street and rolls the
 * cart in; the camera's chain of moves ends in BeginRide, which turns on steering, obstacles and
 * scrolling; EndCheck or ShowHouse then leads to Final, which drives the cart to the house and
 * asks for the next scene. The flags riding and finished gate the input and keep BeginRide and
 * Final from running twice.
 */
#include "Game/Scripts/Activities/UrgentCall/UrgentCallController.h"

#include <cmath>

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Interface/Image.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Template.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/Activities/Runner/InputController.h"
#include "Game/Scripts/Activities/Runner/RoadTap.h"
#include "Game/Scripts/Activities/Runner/RunnerScreen.h"
#include "Game/Scripts/Activities/UrgentCall/CartGroupControllerUrgentCall.h"
#include "Game/Scripts/Activities/UrgentCall/ObstaclesController.h"
#include "Game/Scripts/Activities/UrgentCall/PlanController.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"
#include "Game/Scripts/Hints/FingerHintController.h"
#include "Game/Scripts/Interface/CameraZoom.h"
#include "Game/Scripts/Parallax/ParalaxBackground.h"
#include "Game/Scripts/Parallax/ParalaxPlanBase.h"
#include "Game/Scripts/State/MainGameController.h"

namespace Game {

void UrgentCallController::Reflect(Engine::Schema<UrgentCallController>& s)
{
    s.Field("cartGroupController", &Self::cartGroupController)
        .Field("obstaclesController", &Self::obstaclesController)
        .Field("distanceIndicator", &Self::distanceIndicator)
        .Field("filled", &Self::filled)
        .Field("plans", &Self::plans)
        .Field("startPosCart", &Self::startPosCart)
        .Field("nextPosCart", &Self::nextPosCart)
        .Field("upDownButtons", &Self::upDownButtons)
        .Field("roadCollider", &Self::roadCollider)
        .Field("levelTime", &Self::levelTime)
        .Field("buttonUpPos", &Self::buttonUpPos)
        .Method("UpButton", &Self::UpButton)
        .Method("DownButton", &Self::DownButton)
        .Method("ShowHouse", &Self::ShowHouse)
        .Method("FillDistanceIndicator", &Self::FillDistanceIndicator);
}

void UrgentCallController::Start()
{
    ActivateControl(false);
    // The street comes before the roll-in: without a main camera RollIn calls BeginRide at once,
    // and that already needs the spawner's parent and the background to scroll.
    LayOutPlan();
    RollIn();
}

void UrgentCallController::LayOutPlan()
{
    auto* state = MainGameController::Instance();
    int home = state ? state->targetInHomeCharacterIndex : 0;
    // Without a game state home 0 is used. The negative test has to precede the casts, which would
    // turn -1 into a huge index. On failure the ride still goes on, only with no street and
    // nothing to scroll.
    if (home < 0 || home >= static_cast<int>(plans.size()) || !plans[static_cast<std::size_t>(home)]) {
        Engine::Log::Error("{}: no street for home patient {}", Describe(), home);
        return;
    }
    auto& plan = Engine::Instantiate(*plans[static_cast<std::size_t>(home)], nullptr);
    plan.SetPosition({0, 0, 0});
    plan.SetEulerAngles({0, 0, 0});
    plan.SetActive(true);
    targetPlan = Engine::Ref<Engine::GameObject>(&plan);
    auto* controller = plan.GetComponent<PlanController>();
    if (!controller) {
        Engine::Log::Error("{}: the street {} has no PlanController", Describe(), plan.Name());
        return;
    }
    planController = Engine::Ref<PlanController>(controller);
    paralaxController = Engine::Ref<ParalaxBackground>(controller->GetParalax());
    if (auto* spawner = obstaclesController.Get()) spawner->SetObstaclesParent(controller->GetMainGroup());
}

void UrgentCallController::RollIn()
{
    if (auto* cart = cartGroupController.Get()) {
        auto& object = cart->gameObject();
        Engine::Ref<Engine::GameObject> ref(&object);
        // The path ends at the height of nextPosCart, with only x replaced by rollInStopX. The
        // callback holds the cart by Ref and looks it up again, as the object may be gone when a
        // point is reached.
        Engine::Tween::Path(object, {startPosCart, nextPosCart, {rollInStopX, nextPosCart.y, 0}}, rollInSeconds)
            .SetEase(Engine::Ease::Linear)
            .SetLink(object)
            .OnWaypoint([ref](int point) {
                auto* o = ref.Get();
                if (!o) return;
                if (point == 0) Engine::Tween::Rotate(*o, {0, 0, rollInTilt}, 0.2f).SetLink(*o);
                if (point == 2) Engine::Tween::Rotate(*o, {0, 0, 0}, 0.5f).SetLink(*o);
            });
    }
    auto* camera = Engine::Camera::Main();
    if (!camera) {
        BeginRide();
        return;
    }
    auto& eye = camera->gameObject();
    CameraZoom::To(*camera, rideCameraSize, cameraSwingSeconds);
    Engine::Ref<Engine::GameObject> eyeRef(&eye);
    // The two camera legs take 0.5 and 1.5 seconds, together the 2 seconds of the cart's roll-in,
    // so the ride begins as the cart stops. Change one of these durations and the others have to
    // follow.
    Engine::Tween::Move(eye, {cameraSwingX, 0, -10}, cameraSwingSeconds)
        .SetEase(Engine::Ease::Linear)
        .SetLink(eye)
        .OnComplete([this, eyeRef] {
            auto* o = eyeRef.Get();
            if (!o) return;
            Engine::Tween::Move(*o, {0, 0, -10}, cameraSettleSeconds)
                .SetEase(Engine::Ease::Linear)
                .SetLink(gameObject())
                .OnComplete([this] { BeginRide(); });
        });
}

void UrgentCallController::BeginRide()
{
    // ShowHouse can end the ride during the roll-in while the camera moves are still under way;
    // their completion then arrives here and must not start a ride that is over.
    if (riding || finished) return;
    riding = true;
    // The cart's place is measured from RunnerScreen::Left(), not from the world's centre: if that
    // gave -8, the cart would glide to x = -1.5 within one second.
    if (auto* cart = cartGroupController.Get())
        Engine::Tween::MoveX(cart->gameObject(), RunnerScreen::Left() + cartFromLeft, 1).SetLink(cart->gameObject());
    ActivateControl(true);
    if (auto* spawner = obstaclesController.Get()) spawner->OnStart();
    FillDistanceIndicator();
    if (auto* background = paralaxController.Get()) background->Go(scrollSpeed);
    StartRoutine(EndCheck());
    Qel::DelayedCallHandler::Invoke(this, {this, [this] { HintButtons(); }}, hintAfter);
}

void UrgentCallController::FillDistanceIndicator()
{
    auto* bar = filled.Get();
    if (!bar) return;
    Engine::Ref<Engine::UI::Image> ref(bar);
    // The fill starts from whatever the bar shows now and reaches 1 after levelTime seconds. It is
    // display only: the ride's end is decided by timePass in EndCheck.
    Engine::Tween::To([ref] { return ref ? ref->fillAmount : 0.f; },
                      [ref](float v) {
                          if (auto* b = ref.Get()) b->fillAmount = v;
                      },
                      1, static_cast<float>(levelTime))
        .SetEase(Engine::Ease::Linear)
        .SetLink(bar->gameObject());
}

void UrgentCallController::ActivateControl(bool active)
{
    if (auto* bar = distanceIndicator.Get()) bar->SetActive(active);
    if (auto* buttons = upDownButtons.Get()) buttons->SetActive(active);
    if (auto* road = roadCollider.Get()) road->gameObject().SetActive(active);
}

void UrgentCallController::HintButtons()
{
    auto* hint = FingerHintController::Instance();
    if (hint && buttonUpPos) hint->StartTap(*buttonUpPos, {}, 1);
}

void UrgentCallController::Steer(bool up)
{
    StopHint();
    if (auto* cart = cartGroupController.Get()) cart->LineControll(up);
}

void UrgentCallController::UpButton()
{
    if (!riding || finished) return;
    // Once a button has been used, road taps no longer bring the button hint back.
    buttonsPlayed = true;
    Steer(true);
}

void UrgentCallController::DownButton()
{
    if (!riding || finished) return;
    buttonsPlayed = true;
    Steer(false);
}

void UrgentCallController::Update()
{
    auto* reader = InputController::Instance();
    // While the reader reports a swipe, road taps are not looked at; with no reader they still
    // work.
    if (!riding || finished || (reader && reader->IsSwipe)) return;
    if (auto tap = RoadTap::ThisFrame()) OnRoadTap(*tap);
}

void UrgentCallController::OnRoadTap(Engine::Vec2 world)
{
    auto* cart = cartGroupController.Get();
    if (!cart || !cart->GetPosition()) return;
    // Set before the tap is judged, so a tap that steers nothing counts as well.
    roadPlayed = true;
    float cartY = cart->GetPosition()->Position().y;
    // With the cart at y = -1, a tap at 0.5 steers up and one at -2.5 steers down; one at -1.8 is
    // only 0.8 away and is ignored, and so is one at -5, which is not above lowestTap.
    if (world.y <= lowestTap || std::abs(world.y - cartY) <= tapDeadZone) return;
    Steer(world.y > cartY);
    // This has to follow Steer, which stops the hint: a child who has only tapped the road is
    // shown the up button again after each steering tap.
    if (!buttonsPlayed) HintButtons();
}

Engine::Routine UrgentCallController::EndCheck()
{
    // Counts whole seconds: a levelTime of 45 gives 45 waits, and 0 goes straight to Final.
    // ShowHouse does not stop this loop; a later Final from here returns at its first test.
    while (timePass < levelTime) {
        auto second = Engine::Seconds(1);
        co_await second;
        ++timePass;
    }
    Final(true);
}

void UrgentCallController::ShowHouse()
{
    // A hint on screen is left alone here, unlike at the timed end.
    Final(false);
}

void UrgentCallController::Final(bool stopHint)
{
    if (finished) return;
    // Both flags change before the event is raised, so a listener that asks Riding() or calls
    // ShowHouse already finds the ride over.
    finished = true;
    riding = false;
    if (stopHint) StopHint();
    finish.Raise();
    if (auto* background = paralaxController.Get()) background->Stop();
    if (auto* cart = cartGroupController.Get()) cart->Stop();
    if (auto* spawner = obstaclesController.Get()) spawner->OnStop();
    ActivateControl(false);

    auto* house = Engine::GameObject::FindWithTag(PlanController::finalPosTag);
    if (auto* cart = cartGroupController.Get(); cart && house) {
        auto p = house->Position();
        auto& object = cart->gameObject();
        Engine::Ref<Engine::GameObject> ref(&object);
        // The approach is built back from the house. For a house at (40, 1) the points are (29.35,
        // -1), (33.35, 1) and the house itself: a climb of 2 units, then a level stretch.
        Engine::Tween::Path(object, {{p.x - 13 + 2.35f, p.y - 2, 0}, {p.x - 9 + 2.35f, p.y, 0}, p}, arrivalSeconds)
            .SetLink(object)
            .OnWaypoint([ref](int point) {
                auto* o = ref.Get();
                if (!o) return;
                if (point == 1) Engine::Tween::Rotate(*o, {0, 0, 18}, 0.5f).SetLink(*o);
                if (point == 2) Engine::Tween::Rotate(*o, {0, 0, 0}, 0.2f).SetLink(*o);
            });
    } else if (!house) {
        Engine::Log::Error("{}: the street has no spot tagged {} before the house", Describe(),
                           PlanController::finalPosTag);
    }
    // The camera's 2 seconds and this 1 second add up to arrivalSeconds, so the scene change is
    // asked for as the cart reaches the house.
    auto next = [this] {
        Qel::DelayedCallHandler::Invoke(this, {this, [] { SceneLoader::LeaveTo(Scenes::UrgentCallBack); }},
                                        switchAfter);
    };
    auto* camera = Engine::Camera::Main();
    if (!camera) {
        next();
        return;
    }
    CameraZoom::To(*camera, arrivalCameraSize, arrivalCameraSeconds);
    // A fixed point, not one taken from the tagged spot, so a street's house has to stand where
    // this view shows it.
    Engine::Tween::Move(camera->gameObject(), {34, 2.3f, -10}, arrivalCameraSeconds)
        .SetEase(Engine::Ease::Linear)
        .SetLink(gameObject())
        .OnComplete(next);
}

ENGINE_REGISTER_COMPONENT(UrgentCallController);

}  // namespace Game

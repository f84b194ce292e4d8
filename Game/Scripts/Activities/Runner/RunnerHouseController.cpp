/*
 * Conducts the house run from start to exit. Start sets the rider on the cart and sets the
 * progress bar, background, spawner and clock going. Buttons, road taps and swipes all end in the
 * cart's LineControll, with IsSwipe choosing between taps and swipes. When the clock runs out,
 * Final sets the finished flag that shuts off all three inputs, sends the cart away and schedules
 * the next scene.
 */
#include "Game/Scripts/Activities/Runner/RunnerHouseController.h"

#include <cmath>

#include "Engine/Animation/Tween.h"
#include "Engine/Interface/Slider.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/Activities/Runner/ARunnerHousePersController.h"
#include "Game/Scripts/Activities/Runner/CartGroupControllerHouse.h"
#include "Game/Scripts/Activities/Runner/HouseObstaclesController.h"
#include "Game/Scripts/Activities/Runner/InputController.h"
#include "Game/Scripts/Activities/Runner/RoadTap.h"
#include "Game/Scripts/Activities/Runner/RunnerScreen.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"
#include "Game/Scripts/Hints/FingerHintController.h"
#include "Game/Scripts/Parallax/ParalaxBackground.h"
#include "Game/Scripts/Parallax/ParalaxPlanBase.h"

namespace Game {

void RunnerHouseController::Reflect(Engine::Schema<RunnerHouseController>& s)
{
    s.Field("cartGroupController", &Self::cartGroupController)
        .Field("obstaclesController", &Self::obstaclesController)
        .Field("paralaxController", &Self::paralaxController)
        .Field("filled", &Self::filled)
        .Field("upDownButtons", &Self::upDownButtons)
        .Field("roadCollider", &Self::roadCollider)
        .Field("levelTime", &Self::levelTime)
        .Field("buttonUpPos", &Self::buttonUpPos)
        .Field("roadUpPos", &Self::roadUpPos)
        .Field("roadDownPos", &Self::roadDownPos)
        .Method("UpButton", &Self::UpButton)
        .Method("DownButton", &Self::DownButton);
}

void RunnerHouseController::Start()
{
    ActivateControl(true);
    GetCharacters();
    // The rider must be handed over before the spawner starts below, so the cart has it when the
    // first obstacle comes.
    if (auto figure = SetCharacter())
        if (auto* cart = cartGroupController.Get())
            cart->SetPersOnTelega(figure->GetComponent<ARunnerHousePersController>());
    if (auto* bar = filled.Get()) {
        Engine::Ref<Engine::UI::Slider> ref(bar);
        // Fills the bar from its present value to 1 over levelTime seconds, in step with EndCheck.
        // The reference is checked at each step, and the link ties the tween to the bar's object.
        Engine::Tween::To([ref] { return ref ? ref->value : 0.f; },
                          [ref](float v) {
                              if (auto* b = ref.Get()) b->SetValue(v);
                          },
                          1, static_cast<float>(levelTime))
            .SetLink(bar->gameObject());
    }
    if (auto* background = paralaxController.Get()) background->Go(scrollSpeed);
    if (auto* spawner = obstaclesController.Get()) spawner->OnStart();
    endCheck = StartRoutine(EndCheck());
    Qel::DelayedCallHandler::Invoke(this, {this, [this] { Hint(buttonUpPos); }}, hintAfter);
}

void RunnerHouseController::OnDestroy()
{
    StopRoutine(endCheck);
}

void RunnerHouseController::ActivateControl(bool active)
{
    if (auto* buttons = upDownButtons.Get()) buttons->SetActive(active);
    // Switching off the road's own object also takes its collider away, so RoadTap no longer finds
    // it.
    if (auto* road = roadCollider.Get()) road->gameObject().SetActive(active);
}

void RunnerHouseController::Hint(const Engine::Ref<Engine::GameObject>& at)
{
    auto* hint = FingerHintController::Instance();
    if (hint && at) hint->StartTap(*at, {}, 1);
}

void RunnerHouseController::Steer(bool up)
{
    // The old hint goes first; callers start the next one only after Steer, or it would be stopped
    // at once.
    StopHint();
    if (auto* cart = cartGroupController.Get()) cart->LineControll(up);
}

void RunnerHouseController::UpButton()
{
    if (finished) return;
    buttonsPlayed = true;
    Steer(true);
    // Until the road has been tapped once, a button press points to the other way of steering, on
    // the side opposite to the move just made.
    if (!roadPlayed) Hint(roadDownPos);
}

void RunnerHouseController::DownButton()
{
    if (finished) return;
    buttonsPlayed = true;
    Steer(false);
    if (!roadPlayed) Hint(roadUpPos);
}

void RunnerHouseController::Update()
{
    auto* reader = InputController::Instance();
    // Taps count only with swiping off or with no reader at all; LateUpdate takes the opposite
    // case.
    if (finished || (reader && reader->IsSwipe)) return;
    if (auto tap = RoadTap::ThisFrame()) OnRoadTap(*tap);
}

void RunnerHouseController::OnRoadTap(Engine::Vec2 world)
{
    auto* cart = cartGroupController.Get();
    if (!cart || !cart->GetPosition()) return;
    float cartY = cart->GetPosition()->Position().y;
    // With the cart at height 1, a tap at 1.5 is ignored, one at 1.6 steers up and one at 0.4
    // steers down.
    if (world.y <= lowestTap || std::abs(world.y - cartY) <= tapDeadZone) return;
    roadPlayed = true;
    Steer(world.y > cartY);
    // The same lesson the other way round: the up button is shown until either button has been
    // used.
    if (!buttonsPlayed) Hint(buttonUpPos);
}

void RunnerHouseController::LateUpdate()
{
    auto* reader = InputController::Instance();
    if (finished || !reader || !reader->IsSwipe) return;
    auto* cart = cartGroupController.Get();
    if (!cart) return;
    // Read in LateUpdate, after the reader's Update has run, so the state's single frame isn't
    // missed and one swipe gives one call to the cart.
    if (InputController::SwipeState() == SwipeStates::Up)
        cart->LineControll(true);
    else if (InputController::SwipeState() == SwipeStates::Down)
        cart->LineControll(false);
}

Engine::Routine RunnerHouseController::EndCheck()
{
    // Counts waits of one second each, so a levelTime of 45 ends the run after 45 of them; a
    // levelTime of 0 or less ends it at once.
    while (timePass < levelTime) {
        auto second = Engine::Seconds(1);
        co_await second;
        ++timePass;
    }
    Final();
}

void RunnerHouseController::Final()
{
    if (finished) return;
    // Set before the event is raised, so listeners already see Finished() as true and no input
    // steers the cart while it leaves.
    finished = true;
    StopHint();
    finish.Raise();
    if (auto* background = paralaxController.Get()) background->Stop();
    if (auto* spawner = obstaclesController.Get()) spawner->OnStop();
    if (auto* cart = cartGroupController.Get()) {
        cart->Stop();
        // The exit takes as long as the wait before the scene change below, 2 seconds each; a
        // longer exit would be cut off by the change.
        Engine::Tween::MoveX(cart->gameObject(), RunnerScreen::Right() + exitBeyondRight, exitSeconds)
            .SetLink(cart->gameObject());
    }
    Qel::AudioController::PlaySound("vemm_vemm", Qel::StreamGroup::FX, 1, false);
    ActivateControl(false);
    Qel::DelayedCallHandler::Invoke(this, {this, [] { SceneLoader::LeaveTo(Scenes::BeforeRavavevovo); }}, switchAfter);
}

ENGINE_REGISTER_COMPONENT(RunnerHouseController);

}  // namespace Game

/*
 * Turns pointer drags into a swipe state shared by the whole run. Update measures the drag from
 * the press and sets Up or Down on the frame it passes the threshold; the next frame clears it, so
 * a reader must look after Update in that same frame.
 */
#include "Game/Scripts/Activities/Runner/InputController.h"

#include <cmath>

#include "Engine/Input/Input.h"
#include "Engine/World/Ref.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Screen.h"

namespace Game {

namespace {
Engine::RunStatic<Engine::Ref<InputController>> instance;
Engine::RunStatic<SwipeStates> state{SwipeStates::None};
}  // namespace

InputController* InputController::Instance()
{
    return instance->Get();
}

SwipeStates InputController::SwipeState()
{
    return *state;
}

void InputController::Awake()
{
    *instance = Engine::Ref<InputController>(this);
    *state = SwipeStates::None;
}

void InputController::Start()
{
    // On a screen 1000 high the drag must be longer than 150.
    dragDistance = dragShare * static_cast<float>(Engine::Screen::Height());
}

void InputController::Update()
{
    if (!IsSwipe) {
        if (Engine::Input::GetMouseButtonUp(0)) *state = SwipeStates::None;
        return;
    }
    // Screen y grows downwards: a pointer above its press has a smaller y.
    float y = Engine::Input::MousePosition().y;
    if (Engine::Input::GetMouseButtonDown(0)) {
        firstTouchPositionY = lastTouchPositionY = y;
        canModifyState = true;
    } else if (Engine::Input::GetMouseButtonUp(0)) {
        *state = SwipeStates::None;
        firstTouchPositionY = lastTouchPositionY = 0;
    } else if (Engine::Input::GetMouseButton(0)) {
        if (canModifyState) {
            lastTouchPositionY = y;
            if (std::abs(y - firstTouchPositionY) > dragDistance) {
                *state = y < firstTouchPositionY ? SwipeStates::Up : SwipeStates::Down;
                // Locks the reading until the next press, so a frame with the button still held
                // takes the last branch and clears the state.
                canModifyState = false;
            }
        } else {
            *state = SwipeStates::None;
        }
    }
}

ENGINE_REGISTER_COMPONENT(InputController);

}  // namespace Game

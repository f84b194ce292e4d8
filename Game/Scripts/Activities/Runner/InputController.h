#pragma once
// The swipe reader of a cart run: a vertical drag longer than 0.15 of the screen's height reads as
// one swipe up or down, held for exactly one frame however long the drag goes on. With IsSwipe
// false the run is steered by buttons and road taps and the reader only clears its state.

#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Game {

enum class SwipeStates { Up = 0, Down = 1, Left = 2, Right = 3, None = 4 };

class InputController : public Engine::Component {
    ENGINE_COMPONENT(InputController, Engine::Component)
public:
    static constexpr float dragShare = 0.15f;

    static void Reflect(Engine::Schema<InputController>& s) { s.Field("IsSwipe", &Self::IsSwipe); }

    // The reader made last, or null.
    static InputController* Instance();
    static SwipeStates SwipeState();

    bool IsSwipe = true;
    float dragDistance = 0;
    float firstTouchPositionY = 0;
    float lastTouchPositionY = 0;
    bool canModifyState = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace Game

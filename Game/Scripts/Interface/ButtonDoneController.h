#pragma once
// The "done" button of the examination scenes: a figure that drops into view once, when the
// scene lets the child finish a step, and then reports every touch on it through one
// class-wide event. Its collider stays off until it has dropped, so it cannot be touched early.
// A button placed from the screen's edges by an alignment is placed again whenever the window
// changes its shape, so that it never ends up outside the view.

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class SkeletonAnimation;
class Collider2D;
struct Gesture;
}  // namespace Engine

namespace Game {

class ButtonDoneController : public Engine::Component {
    ENGINE_COMPONENT(ButtonDoneController, Engine::Component)
public:
    static inline Engine::Event<> tapOn;

    static void Reflect(Engine::Schema<ButtonDoneController>& s) { s.Method("Fall", &Self::Fall); }

    // Drops the button in; a second call does nothing.
    void Fall();
    bool Shown() const { return shown; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void OnTouchStart(const Engine::Gesture& gesture);

    Engine::Ref<Engine::SkeletonAnimation> animator;
    Engine::Ref<Engine::Collider2D> collider;
    bool shown = false;
    int screenWidth = 0, screenHeight = 0;  // the window's size the button was last placed for
};

}  // namespace Game

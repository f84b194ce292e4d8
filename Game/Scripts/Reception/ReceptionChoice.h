#pragma once
// What the exercise character and the telephone share: a tap target in the reception with a think
// cloud over it. A touch that starts on it switches its collider off, hides its cloud and tells the
// scene; HollinReceptionController and UrgentCallReceptionController only name the event.

#include "Engine/Input/Gestures.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class Collider2D;
}

namespace Game {

class ThinkCloudController;

class ReceptionChoice : public Engine::Component {
    ENGINE_COMPONENT(ReceptionChoice, Engine::Component)
public:
    Engine::Ref<ThinkCloudController> cloudController;
    // Its own, found when created when the scene names none.
    Engine::Ref<Engine::Collider2D> collider;

    static void Reflect(Engine::Schema<ReceptionChoice>& s);

    // Shows its cloud; also on the scene's call for every cloud.
    void Activate();
    void Deactivate();
    void ActivateCollider();
    void DisableCollider();
    void ShowHintOnce();
    void ShowHintLoop();

    bool ColliderOn() const;

protected:
    void Awake() override;
    void OnEnable() override;
    // Tells the scene that this was chosen.
    virtual void RaiseTap() = 0;

private:
    void OnTouchStart(const Engine::Gesture& gesture);
    void CloudHide();
};

// The exercise character, sitting in its corner.
class HollinReceptionController : public ReceptionChoice {
    ENGINE_COMPONENT(HollinReceptionController, ReceptionChoice)
public:
    static inline Engine::Event<Engine::GameObject*> tapOn;
    static void Reflect(Engine::Schema<HollinReceptionController>&) {}

protected:
    void RaiseTap() override { tapOn.Raise(&gameObject()); }
};

// The telephone on the desk, which leads to the urgent call.
class UrgentCallReceptionController : public ReceptionChoice {
    ENGINE_COMPONENT(UrgentCallReceptionController, ReceptionChoice)
public:
    static inline Engine::Event<> tapOn;
    static void Reflect(Engine::Schema<UrgentCallReceptionController>&) {}

protected:
    void RaiseTap() override { tapOn.Raise(); }
};

}  // namespace Game

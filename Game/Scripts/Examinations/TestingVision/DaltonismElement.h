#pragma once
// One figure hidden in a colour plate: it is touched only once the plate is asked about (its
// collider starts off), and it swings when the child has found its kind.

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Examinations/TestingVision/DaltonismElementsTypes.h"

namespace Engine {
class Animator;
class Collider2D;
struct Gesture;
}  // namespace Engine

namespace Game {

class DaltonismElement : public Engine::Component {
    ENGINE_COMPONENT(DaltonismElement, Engine::Component)
public:
    static inline Engine::Event<DaltonismElementsTypes> tapOn;

    DaltonismItem itemData;

    static void Reflect(Engine::Schema<DaltonismElement>& s) { s.Field("itemData", &Self::itemData); }

    DaltonismElementsTypes GetElementType() const { return itemData.type; }
    const std::string& GetAudio() const { return itemData.audio; }
    // The collider on or off.
    void Activate(bool active);
    bool Active() const;
    void ActivateAnimation();
    bool Animating() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnTouchStart(const Engine::Gesture& gesture);

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Collider2D> collider;
};

}  // namespace Game

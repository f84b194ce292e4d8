#pragma once
// One play button on the exercise map, standing on its piece of equipment: it grows in, then
// answers a touch with a click and its equipment's type.

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Exercise/FitnnessEquipmentTypes.h"

namespace Engine {
class Collider2D;
struct Gesture;
}  // namespace Engine

namespace Game {

class HollinMapPlayBtn : public Engine::Component {
    ENGINE_COMPONENT(HollinMapPlayBtn, Engine::Component)
public:
    static inline Engine::Event<FitnnessEquipmentTypes> tapOn;
    static constexpr float shownScale = 0.7f;
    static constexpr float growSeconds = 0.2f;

    FitnnessEquipmentTypes type = FitnnessEquipmentTypes::CROSSBAR;
    Engine::Ref<Engine::Collider2D> collider;

    static void Reflect(Engine::Schema<HollinMapPlayBtn>& s);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnTouchStart(const Engine::Gesture& gesture);
};

}  // namespace Game

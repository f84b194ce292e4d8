#pragma once
// The hoop Hollin wears: it rises from his feet as he picks it up, goes round his waist while he
// spins it (its centre swinging from side to side with the turn, against his hips) and slides down
// to his feet when he puts it down. It is two halves, the far one drawn behind him and the near one
// in front, under one object that this component moves; it shows only while he holds the hoop.

#include <string>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class GameObject;
class SkeletonAnimation;
}  // namespace Engine

namespace Game {

class WaistHoop : public Engine::Component {
    ENGINE_COMPONENT(WaistHoop, Engine::Component)
public:
    Engine::Ref<Engine::SkeletonAnimation> animator;
    Engine::Ref<Engine::GameObject> worn;
    // In the figure's units: the waist above the hip, the ring's centre on the ground, how far the
    // ring swings out while it turns and how much it tips.
    float waist = 0.3f;
    float ground = 0.1f;
    float sway = 0.22f;
    float tilt = 5;
    // Shares of the pick-up: the hoop starts to rise, and is at the waist.
    float riseFrom = 0.3f;
    float riseTo = 0.8f;
    // Share of the put-down by which it lies on the ground.
    float fallTo = 0.6f;

    static void Reflect(Engine::Schema<WaistHoop>& s);

    // Where the ring is, as a share of the way from the ground (0) to the waist (1), a share of the
    // way through one of the hoop's motions; below 0 when that motion does not hold the hoop.
    float Height(const std::string& animation, float share) const;

protected:
    void LateUpdate() override;
};

}  // namespace Game

#pragma once
// Keeps the exercise bike's pedals under Hollin's feet: while he pedals, the crank object stands at
// the angle the pedalling motion has reached and each pedal sits at the crank's end, under its shoe;
// at rest both stay where a turn begins. The chain wheel and the crank's arms are drawn on his
// figure, which turns them itself; the crank object marks their centre. The crank and the pedals
// are children of the bike, which stands where Hollin does, at his scale, so their places are in
// his units.

#include <string>

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class GameObject;
class SkeletonAnimation;
}  // namespace Engine

namespace Game {

class BikeCrank : public Engine::Component {
    ENGINE_COMPONENT(BikeCrank, Engine::Component)
public:
    Engine::Ref<Engine::SkeletonAnimation> animator;
    Engine::Ref<Engine::GameObject> crank;
    Engine::Ref<Engine::GameObject> nearPedal;
    Engine::Ref<Engine::GameObject> farPedal;
    std::string pedalling = "velo_idle_2";
    float radius = 0.2f;
    // The near pedal's angle where the pedalling motion begins, counter-clockwise from the right.
    float startAngle = 90;

    static void Reflect(Engine::Schema<BikeCrank>& s);

    // The near pedal's angle, in degrees, a share of the way through one turn.
    float AngleAt(float share) const { return startAngle + 360 * share; }
    float Angle() const { return angle; }

protected:
    void LateUpdate() override;

private:
    float angle = 90;
};

}  // namespace Game

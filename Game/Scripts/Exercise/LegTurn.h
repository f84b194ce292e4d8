#pragma once
// Lets a leg object of the crossbar turn Hollin's thigh: the figure's legs are bones of his
// skeleton, so the turn the leg's controller gives its object (from where it stood at the start)
// is added to the thigh after each frame's motion. A leg switched off leaves the thigh to the motion.

#include <string>

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Game {

class LegTurn : public Engine::Component {
    ENGINE_COMPONENT(LegTurn, Engine::Component)
public:
    Engine::Ref<Engine::SkeletonAnimation> animator;
    std::string bone = "thigh_f";

    static void Reflect(Engine::Schema<LegTurn>& s);

    // The leg's turn from its rest, -180 to 180 degrees.
    float Turn() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float rest = 0;
};

}  // namespace Game

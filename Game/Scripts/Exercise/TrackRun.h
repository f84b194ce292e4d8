#pragma once
// Carries Hollin along the running track's straight while one of its running motions plays: each
// loop of the motion takes him as far as his feet push the ground back in it, so they never slide,
// and at either end of the straight he turns round and runs back. Standing motions leave him where
// he stopped.

#include <string>
#include <vector>

#include "Engine/Animation/TrackEntry.h"
#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Game {

class TrackRun : public Engine::Component {
    ENGINE_COMPONENT(TrackRun, Engine::Component)
public:
    Engine::Ref<Engine::SkeletonAnimation> animator;
    // The motions that carry him.
    std::vector<std::string> motions;
    // How far one loop of those motions carries him, in the figure's own units (before its scale).
    float loopDistance = 0;
    // The x, in the parent's space, of the two ends of the straight, left first.
    Engine::Vec2 ends{0, 0};

    static void Reflect(Engine::Schema<TrackRun>& s);

    // +1 while he runs to the right, -1 to the left.
    float Heading() const { return heading; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Face(float direction);

    Engine::TrackEntryRef lastEntry;
    float lastTime = 0;
    float heading = -1;
};

}  // namespace Game

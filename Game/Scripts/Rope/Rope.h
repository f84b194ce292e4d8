#pragma once
// How a rope of segment pictures was laid out when the scene was made: which pictures, in which
// order, how the last segment fits, whether the ends hang and how far a joint may bend. The
// segments are in the scene already; nothing reads these values while the game runs, they stay
// with the rope so that it can be laid out again the same way.

#include <memory>
#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Engine {
struct Sprite;
}

namespace Game {

enum class SegmentSelectionMode { RoundRobin = 0, Random = 1 };
enum class LineOverflowMode { Round = 0, Shrink = 1, Extend = 2 };

class Rope : public Engine::Component {
    ENGINE_COMPONENT(Rope, Engine::Component)
public:
    static void Reflect(Engine::Schema<Rope>& s);

    std::vector<std::shared_ptr<Engine::Sprite>> SegmentsTemplates;
    SegmentSelectionMode SegmentsMode = SegmentSelectionMode::RoundRobin;
    LineOverflowMode OverflowMode = LineOverflowMode::Round;
    bool useBendLimit = true;
    int bendLimit = 45;
    bool HangFirstSegment = false;
    Engine::Vec2 FirstSegmentConnectionAnchor;
    Engine::Vec2 LastSegmentConnectionAnchor;
    bool HangLastSegment = false;
    float overlapFactor = 0;
    std::vector<Engine::Vec3> nodes{{-3, 0, 0}, {3, 0, 0}};
    bool WithPhysics = true;
};

}  // namespace Game

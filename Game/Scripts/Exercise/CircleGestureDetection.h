#pragma once
// Watches every drag on the screen and tells the exercise scenes when the finger keeps circling
// counter-clockwise: the last positions of the drag, taken as a window, must all turn one way
// round their own centre.

#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Schema.h"

namespace Engine {
struct Gesture;
}

namespace Game {

class CircleGestureDetection : public Engine::Component {
    ENGINE_COMPONENT(CircleGestureDetection, Engine::Component)
public:
    // One for every drag event that completes a valid window.
    static inline Engine::Event<> correctMovement;

    // Below this, a turn between two neighbours counts as clockwise.
    static constexpr float tolerance = -0.001f;

    int numPointsToDetect = 30;
    // Oldest first, in the main camera's viewport (0 to 1, y upwards).
    std::vector<Engine::Vec2> mousePoints;
    // Writes every cross product to the log; for tuning only, never on in a normal run.
    bool debugLog = false;

    static void Reflect(Engine::Schema<CircleGestureDetection>& s)
    {
        s.Field("numPointsToDetect", &Self::numPointsToDetect).Field("debugLog", &Self::debugLog);
    }

    // True when no neighbouring pair of the window turns clockwise about its centroid.
    static bool TurnsCounterClockwise(const std::vector<Engine::Vec2>& window, bool log = false);

    void AddPoint(Engine::Vec2 viewportPoint);
    void Clear() { mousePoints.clear(); }

protected:
    void OnEnable() override;

private:
    void OnDragStart(const Engine::Gesture& gesture);
    void OnDrag(const Engine::Gesture& gesture);
};

}  // namespace Game

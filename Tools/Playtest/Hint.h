#pragma once
// Reads the tutorial finger the game is showing, as a child sees it: where it stands and what
// gesture it makes (a tap, a press held, a drag along points, circling, rubbing), in world
// positions. Nothing is asked of the game but what the finger shows.

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Vector.h"

namespace Playtest {

struct Hint {
    enum class Gesture { Tap, Hold, Drag, Circle, Rub };
    Gesture gesture = Gesture::Tap;
    // One point, or the way of a drag from its start to its end.
    std::vector<Engine::Vec3> points;
    bool clockwise = true;
    float seconds = 0;  // how long a press is held
    std::string animation;

    bool SameAs(const Hint& other) const;
    std::string Describe() const;
};

// The finger now shown in the active scene, or nothing.
std::optional<Hint> ReadHint();

}  // namespace Playtest

#pragma once
// A tap on the road of a cart run: on the frame the first finger goes down, the world point under
// it when the first collider there on the default layer is tagged "Road" and no interface element
// took the press. Both runs steer by it.

#include <optional>

#include "Engine/Core/Vector.h"

namespace Game {

class RoadTap {
public:
    static constexpr const char* roadTag = "Road";

    // The tapped point of the road this frame, if any.
    static std::optional<Engine::Vec2> ThisFrame();
};

}  // namespace Game

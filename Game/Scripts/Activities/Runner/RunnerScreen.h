#pragma once
// The left and right edges of what the main camera shows, in world x: where the runs spawn their
// obstacles and where obstacles retire. Without a camera the edges of a 16:9 view at the origin.

namespace Game {

class RunnerScreen {
public:
    static float Left();
    static float Right();
};

}  // namespace Game

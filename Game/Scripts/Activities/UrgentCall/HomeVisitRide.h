#pragma once
// What the way back and the arrival share: the chosen home patient's figure is shown, and the cart
// rolls along the points of `pointsPath`, tilting at some of them, while the camera pulls back;
// when the camera has arrived the next scene follows. The two scenes differ in their timings,
// tilts and camera, which each gives as a Ride.

#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Game {

class HomeVisitRide : public Engine::Component {
    ENGINE_COMPONENT(HomeVisitRide, Engine::Component)
public:
    static constexpr const char* rollSound = "telega_run_fast_loop";
    static constexpr float rollVolume = 0.4f;

    // The cart's turn on reaching a waypoint of its path.
    struct Tilt {
        int waypoint = 0;
        Engine::Vec3 euler;
        float seconds = 0;
    };

    static void Reflect(Engine::Schema<HomeVisitRide>& s)
    {
        s.Field("characters", &Self::characters)
            .Field("cartController", &Self::cartController)
            .Field("pointsPath", &Self::pointsPath);
    }

    // The home patients' figures, by home index.
    std::vector<Engine::Ref<Engine::GameObject>> characters;
    Engine::Ref<Engine::GameObject> cartController;
    Engine::Ref<Engine::GameObject> pointsPath;
    std::vector<Engine::Vec3> path;

    // The home index of the chosen patient; 0 without a game state.
    static int HomeIndex();
    bool Done() const { return done; }

protected:
    // Shows the chosen figure and reads the path.
    void ShowCharacter();
    void ReadPath();
    void Roll(float seconds, std::vector<Tilt> tilts);
    // Marks the ride as done and runs `next` once.
    void Finish(void (*next)());

private:
    bool done = false;
};

}  // namespace Game

#pragma once
// The close of an examination scene: the medical card comes in, the examination is checked off,
// the card leaves (the scene may send its patient off then) and the next scene fades in. Each
// examination controller holds one and starts it when its examination is done; it runs once,
// however often it is asked, and dies with the controller that started it.
//
//     ending.Start(*this, DiagnosticsTypes::HEIGHT, Scenes::MeasurementWeight, [] { final.Raise(); });

#include <functional>

#include "Game/Scripts/CustomSettings/Scenes.h"
#include "Game/Scripts/State/DiagnosticsTypes.h"

namespace Engine {
class Component;
}

namespace Game {

class ExaminationEnding {
public:
    static constexpr float markDelay = 1;
    static constexpr float cardLeaveDelay = 2;
    static constexpr float switchDelay = 2;

    // Whether the finger hint is put away first (the weight scene keeps it).
    bool stopsHint = true;
    // Seconds from the card's leaving to the next scene: a patient with a longer walk out needs more.
    float nextSceneDelay = switchDelay;

    // False, doing nothing, when this ending has started before. `cardLeft` runs as the card leaves.
    bool Start(Engine::Component& owner, DiagnosticsTypes examination, Scenes next,
               std::function<void()> cardLeft = {});
    bool Started() const { return started; }

private:
    bool started = false;
};

}  // namespace Game

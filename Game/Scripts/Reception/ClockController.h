#pragma once
// The reception's wall clock: its hands turn to the visit time of the patient whose turn it is,
// the minute hand quickly and the hour hand slowly, always clockwise from twelve as a child reads
// a clock. The hands are drawn pointing at twelve and turn about their pivots.

#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Game {

class ClockController : public Engine::Component {
    ENGINE_COMPONENT(ClockController, Engine::Component)
public:
    static constexpr float minuteSeconds = 0.8f;
    static constexpr float hourSeconds = 2;

    // The face's points for 1 to 12 o'clock, in that order.
    std::vector<Engine::Ref<Engine::GameObject>> timeValues;
    Engine::Ref<Engine::GameObject> minuteHand;
    Engine::Ref<Engine::GameObject> hourHand;
    // 0 until picked.
    int randHours = 0;
    int randMinutes = 0;

    static void Reflect(Engine::Schema<ClockController>& s);

    // Hour 1 to 12, minutes a multiple of 5 from 5 to 60; others are an error and leave the hand.
    void SetTime(int hour, int minutes);
    int GetRandomHours();
    int GetRandomMinutes();
    void SetRandomTime();

    // The turn about z that points a hand drawn at twelve from `from` to `to`: counted clockwise
    // from twelve, so it lies between -270 and 90 degrees. None when the points are one.
    static bool HandAngle(Engine::Vec3 from, Engine::Vec3 to, float& angle);

private:
    void LookAtPoint(Engine::GameObject* hand, int pointIndex, float seconds);
};

}  // namespace Game

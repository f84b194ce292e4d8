/*
 * Turns the two hands of a clock face to a given or a random time. SetTime checks each value and
 * turns it into an index into timeValues; LookAtPoint then has HandAngle measure the turn from the
 * hand to that point and starts the tween. A bad value stops only its own hand.
 */
#include "Game/Scripts/Reception/ClockController.h"

#include <cmath>
#include <numbers>

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Log.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Random.h"

namespace Game {

void ClockController::Reflect(Engine::Schema<ClockController>& s)
{
    s.Field("timeValues", &Self::timeValues)
        .Field("minuteHand", &Self::minuteHand)
        .Field("hourHand", &Self::hourHand)
        .Method("SetRandomTime", &Self::SetRandomTime);
}

bool ClockController::HandAngle(Engine::Vec3 from, Engine::Vec3 to, float& angle)
{
    float dx = to.x - from.x, dy = to.y - from.y;
    float length = std::sqrt(dx * dx + dy * dy);
    // Points this close give no direction and would divide by about zero; the caller then leaves
    // the hand as it is.
    if (length <= 1e-5f) return false;
    float degrees = std::atan2(dy / length, dx / length) * 180 / std::numbers::pi_v<float>;
    Engine::Log::Info("ANGLE - {}", degrees);
    // Twelve o'clock is 90 degrees; the hours from one to three are 60 to 0 and those past three
    // are negative, or above 120 from nine on, which is the same turn once more round.
    angle = degrees < 120 ? degrees - 90 : degrees - 450;
    return true;
}

void ClockController::LookAtPoint(Engine::GameObject* hand, int pointIndex, float seconds)
{
    if (!hand) return;
    if (pointIndex < 0 || pointIndex >= static_cast<int>(timeValues.size()) || !timeValues[pointIndex]) {
        Engine::Log::Error("{} has no clock-face point {}", gameObject().Path(), pointIndex + 1);
        return;
    }
    float angle = 0;
    if (!HandAngle(hand->Position(), timeValues[pointIndex]->Position(), angle)) return;
    Engine::Tween::LocalRotate(*hand, {0, 0, angle}, seconds, Engine::RotateMode::FastBeyond360).SetLink(*hand);
}

void ClockController::SetTime(int hour, int minutes)
{
    if (minutes < 5 || minutes > 60 || minutes % 5 != 0)
        Engine::Log::Error("{}: {} is no minute the clock shows", gameObject().Path(), minutes);
    else
        LookAtPoint(minuteHand.Get(), minutes / 5 - 1, minuteSeconds);
    if (hour < 1 || hour > 12)
        Engine::Log::Error("{}: {} is no hour the clock shows", gameObject().Path(), hour);
    else
        LookAtPoint(hourHand.Get(), hour - 1, hourSeconds);
}

int ClockController::GetRandomHours()
{
    // Zero can mean "not picked" because the range starts at 1; once picked, the hour stays the
    // same on later calls.
    if (randHours == 0) randHours = Engine::Random::Range(1, 13);
    return randHours;
}

int ClockController::GetRandomMinutes()
{
    if (randMinutes == 0) randMinutes = 5 * Engine::Random::Range(1, 13);
    return randMinutes;
}

void ClockController::SetRandomTime()
{
    SetTime(GetRandomHours(), GetRandomMinutes());
}

ENGINE_REGISTER_COMPONENT(ClockController);

}  // namespace Game

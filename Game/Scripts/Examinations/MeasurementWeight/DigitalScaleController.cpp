#include "Game/Scripts/Examinations/MeasurementWeight/DigitalScaleController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Engine/Interface/Text.h"
#include "Engine/World/Routine.h"

namespace Game {

void DigitalScaleController::Reflect(Engine::Schema<DigitalScaleController>& s)
{
    s.Field("tableText", &Self::tableText);
}

namespace {

constexpr long long powersOfTen[] = {1, 10, 100, 1000};

// The float as the decimal number it reads as (seven significant digits), in thousandths, so that
// 14.5f counts to exactly 14500 and no binary remainder shows up in the last place.
long long Thousandths(float weight)
{
    double decimal = std::stod(fmt::format("{:.7g}", weight));
    return std::llround(decimal * 1000);
}

}  // namespace

std::string DigitalScaleController::Reading(long long thousandths, int places)
{
    places = std::clamp(places, 0, 3);
    long long unit = powersOfTen[3 - places];
    long long value = thousandths / unit, rest = thousandths % unit;
    // Halves go to the even neighbour.
    if (rest * 2 > unit || (rest * 2 == unit && value % 2 != 0)) ++value;
    long long scale = powersOfTen[places];
    if (places == 0) return fmt::format("{}", value);
    return fmt::format("{}:{:0{}}", value / scale, value % scale, places);
}

std::vector<std::string> DigitalScaleController::Count(float weight, int places)
{
    long long goal = std::max(0LL, Thousandths(weight));
    std::vector<std::string> readings;
    for (long long value = stepThousandths; value < goal; value += stepThousandths)
        readings.push_back(Reading(value, places));
    readings.push_back(Reading(goal, places));
    return readings;
}

void DigitalScaleController::ShowWeight(float weight)
{
    StartRoutine(CountUp(weight));
}

Engine::Routine DigitalScaleController::CountUp(float weight)
{
    for (const auto& reading : Count(weight, Places())) {
        if (auto* text = tableText.Get()) text->text = reading;
        co_await Engine::Seconds(stepSeconds);
    }
}

ENGINE_REGISTER_COMPONENT(DigitalScaleController);
ENGINE_REGISTER_COMPONENT(Scales3Controller);
ENGINE_REGISTER_COMPONENT(Scales4Controller);

}  // namespace Game

/*
 * Turns two words of shared state into integers, floats and points. Each draw advances that state,
 * so adding or dropping one changes the draws that follow.
 */
#include "Engine/World/Random.h"

#include <cmath>

#include "Engine/Core/Mathf.h"

namespace Engine::Random {
namespace {
// xoshiro-style 64-bit generator seeded by splitmix; small, fast and the same everywhere.
std::uint64_t state[2] = {0x9E3779B97F4A7C15ull, 0xD1B54A32D192ED03ull};

std::uint64_t SplitMix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Next()
{
    std::uint64_t s0 = state[0], s1 = state[1];
    std::uint64_t result = s0 + s1;
    s1 ^= s0;
    state[0] = ((s0 << 55) | (s0 >> 9)) ^ s1 ^ (s1 << 14);
    state[1] = (s1 << 36) | (s1 >> 28);
    return result;
}
}  // namespace

void InitState(std::uint64_t seed)
{
    // SplitMix advances seed itself, so the second word differs from the first.
    state[0] = SplitMix(seed);
    state[1] = SplitMix(seed);
}

int Range(int min, int maxExclusive)
{
    if (maxExclusive <= min) return min;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Value()
{
    // Keeps the top 24 bits, which a float holds exactly; the largest, 16777215, divides to
    // exactly 1.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Range(float min, float max)
{
    return min + (max - min) * Value();
}

Vec2 InsideUnitCircle()
{
    float angle = Value() * 2 * Mathf::Pi;
    // The square root spreads points evenly by area: a draw of 0.25 gives radius 0.5, which bounds
    // a quarter of the disc.
    float radius = std::sqrt(Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

}  // namespace Engine::Random

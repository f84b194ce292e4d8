/*
 * Stateless float helpers, several of which end in Clamp to hold their result in range.
 */
#pragma once
// Scalar helpers that scripts use for angles, easing by hand and clamping.

#include <algorithm>
#include <cmath>

namespace Engine::Mathf {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180.f;
inline constexpr float Rad2Deg = 180.f / Pi;

constexpr float Clamp(float v, float lo, float hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}
constexpr float Clamp01(float v)
{
    return Clamp(v, 0.f, 1.f);
}
constexpr float Lerp(float a, float b, float t)
{
    return a + (b - a) * Clamp01(t);
}
constexpr float LerpUnclamped(float a, float b, float t)
{
    return a + (b - a) * t;
}
constexpr float InverseLerp(float a, float b, float v)
{
    // Equal ends would divide by zero, so they give 0.
    return a == b ? 0.f : Clamp01((v - a) / (b - a));
}
// Works for negative t too, as floor rounds down: Repeat(-30, 360) is -30 + 360 = 330.
inline float Repeat(float t, float length)
{
    return Clamp(t - std::floor(t / length) * length, 0.f, length);
}
inline float MoveTowards(float current, float target, float maxDelta)
{
    return std::fabs(target - current) <= maxDelta ? target : current + (target > current ? maxDelta : -maxDelta);
}
// An angle in degrees brought into [0, 360).
inline float NormalizeAngle(float degrees)
{
    float a = std::fmod(degrees, 360.f);
    if (a < 0) a += 360.f;
    // Adding 360 to a tiny negative remainder can round to 360 itself, which must become 0.
    return a >= 360.f ? 0.f : a;
}
// The shortest signed difference from `current` to `target`, in degrees.
inline float DeltaAngle(float current, float target)
{
    float d = Repeat(target - current, 360.f);
    // From 350 to 10 the repeat gives 20; from 10 to 350 it gives 340, which becomes -20.
    return d > 180.f ? d - 360.f : d;
}
inline bool Approximately(float a, float b)
{
    // The tolerance is 1e-6 up to magnitude 1 and grows with the larger value beyond it.
    return std::fabs(a - b) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
inline int RoundToInt(float v)
{
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(v));
}
inline int FloorToInt(float v)
{
    return static_cast<int>(std::floor(v));
}

}  // namespace Engine::Mathf

/*
 * Holds the clocks in one shared record that Advance moves forward and the getters read.
 */
#include "Engine/World/Time.h"

#include <algorithm>

namespace Engine::Time {
namespace {
struct Clock {
    float delta = 0, unscaledDelta = 0;
    double time = 0, realtime = 0;
    float scale = 1;
    std::int64_t frames = 0;
};
Clock clock;
}  // namespace

float DeltaTime()
{
    return clock.delta;
}
float UnscaledDeltaTime()
{
    return clock.unscaledDelta;
}
float TimeSinceStart()
{
    return static_cast<float>(clock.time);
}
float RealtimeSinceStartup()
{
    return static_cast<float>(clock.realtime);
}
float TimeScale()
{
    return clock.scale;
}
void SetTimeScale(float scale)
{
    clock.scale = std::max(0.f, scale);
}
std::int64_t FrameCount()
{
    return clock.frames;
}

void Advance(float realSeconds)
{
    // The cut applies to real time as well: a frame of 0.25 s at scale 0.5 adds 0.1 to realtime
    // and 0.05 to time. A negative length counts as 0.
    float dt = std::clamp(realSeconds, 0.f, MaximumDeltaTime);
    clock.unscaledDelta = dt;
    clock.delta = dt * clock.scale;
    clock.realtime += dt;
    clock.time += clock.delta;
    ++clock.frames;
}

void Reset()
{
    clock = Clock{};
}

}  // namespace Engine::Time

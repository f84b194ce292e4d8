#pragma once
// The game's clocks. Scaled time drives play and stops at time scale 0; real time always runs.
// Both advance only when the world steps a frame, by the frame's measured (or, in a playtest,
// virtual) length, so a run is repeatable.

#include <cstdint>

namespace Engine::Time {

float DeltaTime();          // scaled seconds of this frame
float UnscaledDeltaTime();  // real seconds of this frame
float TimeSinceStart();     // scaled seconds since the run began
float RealtimeSinceStartup();
float TimeScale();
void SetTimeScale(float scale);
std::int64_t FrameCount();
// The longest frame that time will advance by; longer frames are cut to it.
inline constexpr float MaximumDeltaTime = 0.1f;

// Called by the world once per frame.
void Advance(float realSeconds);
void Reset();

}  // namespace Engine::Time

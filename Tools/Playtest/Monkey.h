#pragma once
// Random play for a while: taps, drags, second fingers, pauses, resizes and now and then the back
// key, from its own seeded generator so that a seed replays the same run.

#include <cstdint>
#include <random>

namespace Playtest {

class Monkey {
public:
    Monkey(std::uint64_t seed, float seconds) : random_(seed), seconds_(seconds) {}
    // One frame's worth of mischief. False once its time is over (everything is let go then).
    bool Advance(float dt);
    // The window sizes it switches between.
    static constexpr int sizes[][2] = {{1280, 720}, {1024, 768}, {2560, 1080}, {800, 600}};

private:
    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random_); }
    bool Chance(float perSecond, float dt) { return Uniform(0, 1) < perSecond * dt; }

    std::mt19937_64 random_;
    float seconds_;
    float elapsed_ = 0;
    enum class Gesture { None, Press, Drag } gesture_ = Gesture::None;
    float gestureLeft_ = 0, x_ = 0.5f, y_ = 0.5f, vx_ = 0, vy_ = 0;
    bool secondFinger_ = false;
    bool paused_ = false;
    float pauseLeft_ = 0;
};

}  // namespace Playtest

/*
 * Plays random input frame by frame: Advance counts the time, sits out a pause, moves the current
 * gesture on or starts one, then draws for the second finger, a pause, a resize and the back key.
 * The draws share one generator, so adding or reordering one changes what a seed plays, as do
 * other frame times.
 */
#include "Monkey.h"

#include <SDL.h>

#include <algorithm>

#include "Touch.h"

namespace Playtest {

bool Monkey::Advance(float dt)
{
    elapsed_ += dt;
    if (elapsed_ >= seconds_) {
        // Everything is let go once, however often it is asked again afterwards.
        Touch::Up();
        gesture_ = Gesture::None;
        if (secondFinger_) Touch::FingerUp(7, x_, y_);
        secondFinger_ = false;
        if (paused_) Touch::Resume();
        paused_ = false;
        return false;
    }
    // While paused no touch is made, but elapsed_ goes on, so a pause uses up play time.
    if (paused_) {
        pauseLeft_ -= dt;
        if (pauseLeft_ <= 0) {
            paused_ = false;
            Touch::Resume();
        }
        return true;
    }
    switch (gesture_) {
    case Gesture::None:
        // At 60 frames a second this is 3 / 60, a 5 % chance a frame, so about three starts for
        // each second of idling.
        if (Chance(3, dt)) {
            x_ = Uniform(0.02f, 0.98f);
            y_ = Uniform(0.02f, 0.98f);
            Touch::Down(x_, y_);
            bool drag = Uniform(0, 1) < 0.4f;
            gesture_ = drag ? Gesture::Drag : Gesture::Press;
            gestureLeft_ = drag ? Uniform(0.2f, 1.5f) : Uniform(0.03f, 0.2f);
            vx_ = Uniform(-0.8f, 0.8f);
            vy_ = Uniform(-0.8f, 0.8f);
        }
        break;
    case Gesture::Press:
    case Gesture::Drag:
        if (gesture_ == Gesture::Drag) {
            x_ = std::clamp(x_ + vx_ * dt, 0.f, 1.f);
            y_ = std::clamp(y_ + vy_ * dt, 0.f, 1.f);
            Touch::MoveTo(x_, y_);
        }
        gestureLeft_ -= dt;
        if (gestureLeft_ <= 0) {
            Touch::Up();
            gesture_ = Gesture::None;
        }
        break;
    }
    if (!secondFinger_ && Chance(0.2f, dt)) {
        secondFinger_ = true;
        Touch::FingerDown(7, Uniform(0, 1), Uniform(0, 1));
    } else if (secondFinger_ && Chance(2, dt)) {
        secondFinger_ = false;
        Touch::FingerUp(7, Uniform(0, 1), Uniform(0, 1));
    }
    if (Chance(0.03f, dt)) {
        paused_ = true;
        pauseLeft_ = Uniform(0.2f, 2.f);
        Touch::Up();
        gesture_ = Gesture::None;
        Touch::Pause();
    }
    if (Chance(0.02f, dt)) {
        // Cutting off the fraction gives 0 to 3, one for each row of sizes; another row needs a
        // higher bound.
        auto& s = sizes[static_cast<int>(Uniform(0, 3.99f))];
        Touch::Resize(s[0], s[1]);
    }
    if (Chance(0.01f, dt)) Touch::Key(SDLK_ESCAPE);
    return true;
}

}  // namespace Playtest

// The members of the timer family: each names its animation and the length that times it.

#include "Framework/Tutorials/Gestures/DoubleTap.h"
#include "Framework/Tutorials/Gestures/Point.h"
#include "Framework/Tutorials/Gestures/Shake.h"
#include "Framework/Tutorials/Gestures/Tap.h"
#include "Framework/Tutorials/Gestures/Twist.h"
#include "Framework/Tutorials/Gestures/Wipe.h"
#include "Framework/Tutorials/Gestures/Zoom.h"

namespace Qel {

using Tutorials::FingerUtils;

Tap::Tap(Engine::Vec3 point, bool scale) : TimerGesture(point), scaleWhileTap(scale) {}
// The target's position is read once, here; to keep up with a moving target the gesture needs
// SetParent. The other target constructors below work the same way.
Tap::Tap(const Engine::GameObject& target, bool scale) : Tap(target.Position(), scale) {}
std::string Tap::AnimationName() const
{
    return scaleWhileTap ? "Tap_Scaling" : "Tap";
}
// Both animations are timed by the plain tap's length.
float Tap::Length() const
{
    return FingerUtils::TAP_ANIM_LENGTH;
}

DoubleTap::DoubleTap(Engine::Vec3 point, bool) : TimerGesture(point) {}
DoubleTap::DoubleTap(const Engine::GameObject& target, bool unused) : DoubleTap(target.Position(), unused) {}
std::string DoubleTap::AnimationName() const
{
    return "Double_Tap";
}
// The measured animation holds both taps, so one loop of the timer covers the pair.
float DoubleTap::Length() const
{
    return FingerUtils::DOUBLE_TAP_ANIM_LENGTH;
}

Point::Point(Engine::Vec3 point, Directions way) : TimerGesture(point), direction(way) {}
Point::Point(const Engine::GameObject& target, Directions way) : Point(target.Position(), way) {}
std::string Point::AnimationName() const
{
    // Directions::Left gives Point_Left. Init checks only Point_Up, so the figure must have the
    // other three as well.
    return "Point_" + std::string(EnumName(direction));
}
float Point::Length() const
{
    // Measured from Point_Up and used for all four directions, so the others should last as long
    // to stay in step with the timer.
    return FingerUtils::POINT_ANIM_LENGTH;
}

Shake::Shake(Engine::Vec3 point) : TimerGesture(point) {}
Shake::Shake(const Engine::GameObject& target) : Shake(target.Position()) {}
std::string Shake::AnimationName() const
{
    return "Shake";
}
// Read whenever the tween is created, not at construction, so a gesture may be built before Init
// but not played before it.
float Shake::Length() const
{
    return FingerUtils::SHAKE_ANIM_LENGTH;
}

Wipe::Wipe(Engine::Vec3 point) : TimerGesture(point) {}
Wipe::Wipe(const Engine::GameObject& target) : Wipe(target.Position()) {}
std::string Wipe::AnimationName() const
{
    return "Wipe";
}
// The animation played is also the one measured, so at normal speed each timer loop spans one full
// wipe.
float Wipe::Length() const
{
    return FingerUtils::WIPE_ANIM_LENGTH;
}

Twist::Twist(Engine::Vec3 point, RotationType rotation) : TimerGesture(point), rotationType(rotation) {}
Twist::Twist(const Engine::GameObject& target, RotationType rotation) : Twist(target.Position(), rotation) {}
// The finger's figure names the counter-clockwise twist by its animation enumeration member.
std::string Twist::AnimationName() const
{
    return rotationType == RotationType::ClockWise ? "Twist_ClockWise" : "Twist_AntiClockWise";
}
// Measured from Twist_ClockWise; the opposite twist shares the figure, so a change to one
// animation's length calls for the same change to the other.
float Twist::Length() const
{
    return FingerUtils::TWIST_ANIM_LENGTH;
}

Zoom::Zoom(Engine::Vec3 point, ZoomType kind) : TimerGesture(point), type(kind) {}
Zoom::Zoom(const Engine::GameObject& target, ZoomType kind) : Zoom(target.Position(), kind) {}
std::string Zoom::AnimationName() const
{
    // Any type other than In plays Zoom_Out.
    return type == ZoomType::In ? "Zoom_In" : "Zoom_Out";
}
float Zoom::Length() const
{
    // Zoom_In's length times both kinds.
    return FingerUtils::ZOOM_ANIM_LENGTH;
}

}  // namespace Qel

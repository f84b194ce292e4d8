#pragma once
// The tutorial finger's animations. Each member's name is the animation's name in the finger's
// figure, so the two are kept in step by the figure tests; None stands for "no second animation".

#include <array>
#include <string_view>

#include "Framework/Utils/EnumNames.h"

namespace Qel::Tutorials {

enum class FingerAnimations {
    Tap_Down = 0,
    Tap = 1,
    Tap_Up = 2,
    Tap_Down_Idle = 3,
    Idle = 4,
    Zoom_In = 5,
    Zoom_Out = 6,
    Double_Tap = 7,
    Tap_Scaling = 8,
    Point_Up = 9,
    Point_Down = 10,
    Point_Left = 11,
    Point_Right = 12,
    Swipe_Up = 13,
    Swipe_Down = 14,
    Swipe_Left = 15,
    Swipe_Right = 16,
    Swipe_Up_Stationary = 17,
    Swipe_Down_Stationary = 18,
    Swipe_Left_Stationary = 19,
    Swipe_Right_Stationary = 20,
    Twist_ClockWise = 21,
    Twist_AntiClockWise = 22,
    Shake = 23,
    Clean = 24,
    Wipe = 25,
    None = 26,
};

// The animation's name; empty for None and for numbers outside the list.
std::string_view FingerAnimationName(FingerAnimations animation);

}  // namespace Qel::Tutorials

namespace Qel {

template <>
struct EnumMembers<Tutorials::FingerAnimations> {
    using A = Tutorials::FingerAnimations;
    static constexpr std::array<EnumMember<A>, 27> list{{
        {"Tap_Down", A::Tap_Down},
        {"Tap", A::Tap},
        {"Tap_Up", A::Tap_Up},
        {"Tap_Down_Idle", A::Tap_Down_Idle},
        {"Idle", A::Idle},
        {"Zoom_In", A::Zoom_In},
        {"Zoom_Out", A::Zoom_Out},
        {"Double_Tap", A::Double_Tap},
        {"Tap_Scaling", A::Tap_Scaling},
        {"Point_Up", A::Point_Up},
        {"Point_Down", A::Point_Down},
        {"Point_Left", A::Point_Left},
        {"Point_Right", A::Point_Right},
        {"Swipe_Up", A::Swipe_Up},
        {"Swipe_Down", A::Swipe_Down},
        {"Swipe_Left", A::Swipe_Left},
        {"Swipe_Right", A::Swipe_Right},
        {"Swipe_Up_Stationary", A::Swipe_Up_Stationary},
        {"Swipe_Down_Stationary", A::Swipe_Down_Stationary},
        {"Swipe_Left_Stationary", A::Swipe_Left_Stationary},
        {"Swipe_Right_Stationary", A::Swipe_Right_Stationary},
        {"Twist_ClockWise", A::Twist_ClockWise},
        {"Twist_AntiClockWise", A::Twist_AntiClockWise},
        {"Shake", A::Shake},
        {"Clean", A::Clean},
        {"Wipe", A::Wipe},
        {"None", A::None},
    }};
};

}  // namespace Qel

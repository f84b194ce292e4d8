#pragma once
// The shapes a tween can follow from start to end. Each maps the share of time gone (0 to 1) to
// the share of the way covered; back and elastic shapes overshoot, so values may leave 0 to 1.

#include <optional>
#include <string_view>

namespace Engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

namespace Eases {
float Evaluate(Ease ease, float t);
// The ease named as in the enumeration, first letter in either case ("outBack", "OutBack").
std::optional<Ease> Parse(std::string_view name);
}  // namespace Eases

}  // namespace Engine

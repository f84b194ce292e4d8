/*
 * Turns a share of time into a share of the way by closed formulas, and finds eases by name.
 * Evaluate settles both ends itself and picks a formula by ease; the bounce and elastic families
 * and InOutBack are built from their out shapes by mirroring. Parse and the registration at
 * start-up both read the name table by index and cast that index to Ease, so table and enumeration
 * must keep the same order.
 */
#include "Engine/Animation/Ease.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "Engine/Core/Mathf.h"
#include "Engine/World/FieldCodec.h"

namespace Engine {
namespace {

constexpr float backOvershoot = 1.70158f;
constexpr float elasticPeriod = 0.3f;

float OutBounce(float t)
{
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float OutElastic(float t)
{
    // The formula misses the end slightly, giving about 1.0005 at 1, so both ends are returned
    // exactly.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
    // A quarter period of shift starts the sine at -1, so the curve leaves from -1 + 1 = 0.
    float s = elasticPeriod / 4;
    return std::pow(2.f, -10 * t) * std::sin((t - s) * (2 * Mathf::Pi) / elasticPeriod) + 1;
}

// In-out built from the out shape: the first half runs the mirrored shape, the second the shape.
template <class F>
float InOutFrom(F out, float t)
{
    // With OutBounce, 0.25 and 0.75 both look up out(0.5) = 0.7656 and give 0.1172 and 0.8828,
    // symmetric about the middle.
    return t < 0.5f ? (1 - out(1 - 2 * t)) / 2 : (1 + out(2 * t - 1)) / 2;
}

constexpr std::array<const char*, 25> names = {
    "Linear",       "InQuad",    "OutQuad",    "InOutQuad",   "InCubic",   "OutCubic",  "InOutCubic",
    "InQuart",      "OutQuart",  "InOutQuart", "InSine",      "OutSine",   "InOutSine", "InExpo",
    "OutExpo",      "InOutExpo", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic",
    "InOutElastic", "InBounce",  "OutBounce",  "InOutBounce",
};

}  // namespace

float Eases::Evaluate(Ease ease, float t)
{
    // Needed for exact ends: InExpo's formula would still give about 0.001 at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
        float u = t - 1;
        return u * u * u + 1;
    }
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 + 4 * std::pow(t - 1, 3.f);
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * std::pow(t, 4.f) : 1 - 8 * std::pow(1 - t, 4.f);
    case Ease::InSine: return 1 - std::cos(t * Mathf::Pi / 2);
    case Ease::OutSine: return std::sin(t * Mathf::Pi / 2);
    case Ease::InOutSine: return -(std::cos(Mathf::Pi * t) - 1) / 2;
    case Ease::InExpo: return std::pow(2.f, 10 * (t - 1));
    case Ease::OutExpo: return 1 - std::pow(2.f, -10 * t);
    case Ease::InOutExpo: return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
    // Negative until t passes about 0.63, which is the pull backwards: at 0.5 it gives about
    // -0.088.
    case Ease::InBack: return t * t * ((backOvershoot + 1) * t - backOvershoot);
    case Ease::OutBack: {
        float u = t - 1;
        return u * u * ((backOvershoot + 1) * u + backOvershoot) + 1;
    }
    case Ease::InOutBack:
        return InOutFrom(
            [](float x) {
                float u = x - 1;
                return u * u * ((backOvershoot + 1) * u + backOvershoot) + 1;
            },
            t);
    case Ease::InElastic: return 1 - OutElastic(1 - t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOutFrom(OutElastic, t);
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOutFrom(OutBounce, t);
    }
    return t;
}

std::optional<Ease> Eases::Parse(std::string_view name)
{
    if (name.empty()) return std::nullopt;
    std::string wanted(name);
    // Only the first letter is raised: "outBack" is found, "outback" is not. The cast matters
    // because toupper is undefined for negative chars.
    wanted[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(wanted[0])));
    for (std::size_t i = 0; i < names.size(); ++i)
        if (wanted == names[i]) return static_cast<Ease>(i);
    return std::nullopt;
}

// So that scene files may name eases in component fields.
static const bool easeNamesRegistered = [] {
    for (std::size_t i = 0; i < names.size(); ++i) EnumNames<Ease>::names.emplace_back(names[i], static_cast<Ease>(i));
    return true;
}();

}  // namespace Engine

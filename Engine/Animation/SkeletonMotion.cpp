#include "Engine/Animation/SkeletonMotion.h"

#include <algorithm>

namespace Engine {

namespace {

float CubicAt(float p1, float p2, float t)
{
    float u = 1 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

// The fraction between keys i and i + 1 at `time`, already passed through the key's curve.
float Progress(const std::vector<float>& times, const std::vector<SkeletonCurve>& curves, int i, float time)
{
    float span = times[i + 1] - times[i];
    float t = span > 0 ? (time - times[i]) / span : 1.f;
    return curves[i].Apply(std::clamp(t, 0.f, 1.f));
}

}  // namespace

SkeletonCurve SkeletonCurve::Bezier(float cx1, float cy1, float cx2, float cy2)
{
    return {Kind::Bezier, std::clamp(cx1, 0.f, 1.f), cy1, std::clamp(cx2, 0.f, 1.f), cy2};
}

float SkeletonCurve::Apply(float t) const
{
    switch (kind) {
    case Kind::Linear: return t;
    case Kind::Stepped: return t >= 1.f ? 1.f : 0.f;
    case Kind::Bezier: break;
    }
    // With both x control points inside [0, 1] the curve's x grows with its parameter, so
    // bisection always finds the one parameter that gives this time.
    float lo = 0, hi = 1, s = t;
    for (int i = 0; i < 20; ++i) {
        s = (lo + hi) * 0.5f;
        if (CubicAt(cx1, cx2, s) < t)
            lo = s;
        else
            hi = s;
    }
    return CubicAt(cy1, cy2, (lo + hi) * 0.5f);
}

int SkeletonMotion::KeyAt(const std::vector<float>& times, float time)
{
    auto it = std::upper_bound(times.begin(), times.end(), time);
    return static_cast<int>(it - times.begin()) - 1;
}

int SkeletonMotion::DrawOrderKeyAt(const std::vector<DrawOrderKey>& keys, float time)
{
    auto it =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const DrawOrderKey& key) { return t < key.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

Vec2 BoneTimeline::Sample(float time) const
{
    int i = SkeletonMotion::KeyAt(times, time);
    if (i < 0) return values.front();
    if (i + 1 >= static_cast<int>(times.size())) return values.back();
    return Vec2::Lerp(values[i], values[i + 1], Progress(times, curves, i, time));
}

Color SlotColorTimeline::Sample(float time) const
{
    int i = SkeletonMotion::KeyAt(times, time);
    if (i < 0) return colors.front();
    if (i + 1 >= static_cast<int>(times.size())) return colors.back();
    return Color::Lerp(colors[i], colors[i + 1], Progress(times, curves, i, time));
}

}  // namespace Engine

#include "Engine/Animation/SkeletonMotion.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

float CubicAt(float p1, float p2, float t)
{
    float u = 1 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

float CubicSlope(float p1, float p2, float t)
{
    float u = 1 - t;
    return 3 * u * u * p1 + 6 * u * t * (p2 - p1) + 3 * t * t * (1 - p2);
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
    // With both x control points inside [0, 1] the curve's x grows with its parameter, so there
    // is one parameter for this time. Newton's steps find it in two or three tries; the bracket
    // catches the flat ends where they would overshoot.
    float lo = 0, hi = 1, s = t;
    for (int i = 0; i < 12; ++i) {
        float error = CubicAt(cx1, cx2, s) - t;
        if (std::fabs(error) < 1e-5f) break;
        (error < 0 ? lo : hi) = s;
        float slope = CubicSlope(cx1, cx2, s);
        float next = slope > 1e-6f ? s - error / slope : -1.f;
        s = next > lo && next < hi ? next : (lo + hi) * 0.5f;
    }
    return CubicAt(cy1, cy2, s);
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

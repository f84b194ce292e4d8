/*
 * Turns a screen size into a single scale, either a constant or one drawn from the width and
 * height ratios to the reference resolution, and registers the names scene files use for the
 * settings.
 */
#include "Engine/Interface/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

void CanvasScaler::Reflect(Schema<CanvasScaler>& s)
{
    RegisterEnum<ScaleMode>(
        {{"ConstantPixelSize", ScaleMode::ConstantPixelSize}, {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
    RegisterEnum<ScreenMatchMode>({{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                                   {"Expand", ScreenMatchMode::Expand},
                                   {"Shrink", ScreenMatchMode::Shrink}});
    s.Field("uiScaleMode", &Self::uiScaleMode)
        .Field("referenceResolution", &Self::referenceResolution)
        .Field("screenMatchMode", &Self::screenMatchMode)
        .Field("matchWidthOrHeight", &Self::matchWidthOrHeight)
        .Field("scaleFactor", &Self::scaleFactor);
}
ENGINE_REGISTER_COMPONENT(CanvasScaler);

float CanvasScaler::ScaleFor(Vec2 screen) const
{
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    // Both ratios must be positive and finite for the logarithms below, so a missing size gives
    // scale 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float kx = screen.x / referenceResolution.x, ky = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(kx, ky);
    case ScreenMatchMode::Shrink: return std::max(kx, ky);
    case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    float t = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    // Blending logarithms lets opposite ratios cancel: kx 2 and ky 0.5 at t 0.5 give 1, where a
    // plain average would give 1.25.
    return std::exp2(std::log2(kx) * (1 - t) + std::log2(ky) * t);
}

}  // namespace Engine::UI

#pragma once
// Chooses the scale of a root canvas from the screen size. With ScaleWithScreenSize the canvas
// keeps the reference resolution's proportions along the matched axis: the game's canvases match
// height (720 units high at every aspect, 1280 wide at 16:9); Expand keeps both reference sides
// visible, Shrink fills the screen with at most the reference size.

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Engine::UI {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler final : public Component {
    ENGINE_COMPONENT(CanvasScaler, Component)
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1280, 720};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 1;  // 0 matches width, 1 height, between blends in log space
    float scaleFactor = 1;         // for ConstantPixelSize

    static void Reflect(Schema<CanvasScaler>& s);

    // The scale for a screen of this many pixels.
    float ScaleFor(Vec2 screen) const;
};

}  // namespace Engine::UI

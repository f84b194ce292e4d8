#pragma once
// Draws a sprite at its object: tinted, flipped, sliced to a size, partly grey, and shown only
// inside or outside sprite masks when asked.

#include <memory>

#include "Engine/Graphics/Renderer2D.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/World/TweenTarget.h"

namespace Engine {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer2D, public IColorTarget {
    ENGINE_COMPONENT(SpriteRenderer, Renderer2D)
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1, 1};  // world units, when sliced
    float greyAmount = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;

    static void Reflect(Schema<SpriteRenderer>& s);
    void Collect(DrawList& list) const override;
    // The drawn rectangle in world units, axis-aligned around the turned sprite.
    Rect Bounds() const;

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }
};

}  // namespace Engine

#pragma once
// A picture on a texture page: its rectangle in pixels (from the page's top left), its pivot in
// pixels from the rectangle's top left, how many pixels make one world unit, and the borders
// that stay unstretched when it is drawn sliced (left, top, right, bottom, in pixels).

#include <array>
#include <memory>
#include <string>

#include "Engine/Core/Vector.h"

namespace Engine {

class Texture;

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;   // pixels; x, y is the top left corner on the page
    Vec2 pivot;  // pixels from the rectangle's top left
    float pixelsPerUnit = 100;
    std::array<float, 4> border{0, 0, 0, 0};

    // A sprite of a whole texture, pivot given as a fraction from the bottom left (0.5, 0.5 the centre).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vec2 normalizedPivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100);
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect pixelRect, Vec2 normalizedPivot,
                                          float pixelsPerUnit = 100);

    // Size in world units.
    Vec2 Size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    // The rectangle in the sprite's own space, in world units, with the pivot at the origin.
    Rect LocalBounds() const
    {
        return {-pivot.x / pixelsPerUnit, -(rect.height - pivot.y) / pixelsPerUnit, rect.width / pixelsPerUnit,
                rect.height / pixelsPerUnit};
    }
    // The pivot as a fraction of the size, from the bottom left.
    Vec2 NormalizedPivot() const
    {
        return {rect.width > 0 ? pivot.x / rect.width : 0.5f, rect.height > 0 ? 1 - pivot.y / rect.height : 0.5f};
    }
};

}  // namespace Engine

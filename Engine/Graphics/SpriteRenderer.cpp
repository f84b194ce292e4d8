/*
 * Passes the sprite and its settings to the draw list, and separately works out the world
 * rectangle it covers from the same slicing and flipping settings.
 */
#include "Engine/Graphics/SpriteRenderer.h"

#include <algorithm>

#include "Engine/World/GameObject.h"
#include "Engine/World/Schema.h"

namespace Engine {

void SpriteRenderer::Reflect(Schema<SpriteRenderer>& s)
{
    s.Field("sprite", &Self::sprite)
        .Field("color", &Self::color)
        .Field("flipX", &Self::flipX)
        .Field("flipY", &Self::flipY)
        .Field("drawMode", &Self::drawMode)
        .Field("size", &Self::size)
        .Field("greyAmount", &Self::greyAmount)
        .Field("maskInteraction", &Self::maskInteraction);
}

void SpriteRenderer::Collect(DrawList& list) const
{
    if (!sprite) return;
    list.AddSprite(*sprite, gameObject().WorldMatrix(),
                   {.key = Key(),
                    .color = color,
                    .flipX = flipX,
                    .flipY = flipY,
                    .greyAmount = greyAmount,
                    .sliced = drawMode == SpriteDrawMode::Sliced,
                    .size = size,
                    .mask = maskInteraction});
}

Rect SpriteRenderer::Bounds() const
{
    const Affine& m = gameObject().WorldMatrix();
    Vec3 centre = m.Apply({});
    // Without a sprite the result is a rectangle of no size at the object's position.
    if (!sprite) return {centre.x, centre.y, 0, 0};
    Rect local = sprite->LocalBounds();
    if (drawMode == SpriteDrawMode::Sliced) {
        // Slicing replaces the sprite's own size, and only the pivot's fraction carries over: a
        // centred pivot with size 4 by 2 gives -2, -1, 4, 2.
        Vec2 pivot = sprite->NormalizedPivot();
        local = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 corner : {Vec2{local.x, local.y}, Vec2{local.xMax(), local.y}, Vec2{local.x, local.yMax()},
                        Vec2{local.xMax(), local.yMax()}}) {
        // Flipping mirrors about the pivot, so a span from -1 to 3 becomes -3 to 1. All four
        // corners are needed, as rotation can make any of them the outermost.
        Vec3 p = m.Apply({flipX ? -corner.x : corner.x, flipY ? -corner.y : corner.y, 0});
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

ENGINE_REGISTER_COMPONENT(SpriteRenderer);

}  // namespace Engine

/*
 * Builds sprites, turning a pivot counted from the bottom left into pixels from the top left.
 */
#include "Engine/Graphics/Sprite.h"

#include "Engine/Graphics/Texture.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vec2 normalizedPivot, float pixelsPerUnit)
{
    // The size is read before the texture is moved on; no texture gives an empty rectangle.
    Rect rect{0, 0, texture ? static_cast<float>(texture->Width()) : 0.f,
              texture ? static_cast<float>(texture->Height()) : 0.f};
    return Create(std::move(texture), rect, normalizedPivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect pixelRect, Vec2 normalizedPivot,
                                       float pixelsPerUnit)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture ? texture->Name() : std::string();
    sprite->texture = std::move(texture);
    sprite->rect = pixelRect;
    // A pivot height of 0.25 on 80 pixels becomes 60 from the top.
    sprite->pivot = {normalizedPivot.x * pixelRect.width, (1 - normalizedPivot.y) * pixelRect.height};
    // Sizes are divided by this, so zero and below become 100.
    sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return sprite;
}

}  // namespace Engine

#pragma once
// What an orthographic camera sees: a centre, half the view height in world units, and the
// screen it draws to. It turns world points into screen pixels (origin top left, y down) and back.

#include "Engine/Core/Vector.h"

namespace Engine {

struct CameraView {
    Vec2 position;
    float orthographicSize = 5;  // half the view height, in world units
    int screenWidth = 1280, screenHeight = 720;
    Color background{0.5f, 0.5f, 0.5f, 1};

    float Aspect() const { return screenHeight > 0 ? static_cast<float>(screenWidth) / screenHeight : 1.f; }
    float PixelsPerUnit() const { return orthographicSize > 0 ? screenHeight / (2 * orthographicSize) : 1.f; }
    // The visible part of the world.
    Rect WorldRect() const
    {
        float h = orthographicSize * 2, w = h * Aspect();
        return {position.x - w / 2, position.y - h / 2, w, h};
    }
    Vec2 WorldToScreen(Vec2 world) const
    {
        float k = PixelsPerUnit();
        return {(world.x - position.x) * k + screenWidth * 0.5f, screenHeight * 0.5f - (world.y - position.y) * k};
    }
    Vec2 ScreenToWorld(Vec2 screen) const
    {
        float k = PixelsPerUnit();
        return {(screen.x - screenWidth * 0.5f) / k + position.x, (screenHeight * 0.5f - screen.y) / k + position.y};
    }
};

}  // namespace Engine

/*
 * Keeps the screen size and two replaceable mapping functions in shared variables; until a mapping
 * is set, points pass through unchanged.
 */
#include "Engine/World/Screen.h"

namespace Engine::Screen {
namespace {
int width = 1280, height = 720;
std::function<Vec2(Vec2)> toWorld, toScreen;
}  // namespace

int Width()
{
    return width;
}
int Height()
{
    return height;
}
float Aspect()
{
    // A height of 0 gives 1 instead of a division by zero; 1280 by 720 gives about 1.78.
    return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.f;
}
void SetSize(int w, int h)
{
    width = w;
    height = h;
}

Vec2 ScreenToWorld(Vec2 screen)
{
    return toWorld ? toWorld(screen) : screen;
}
Vec2 WorldToScreen(Vec2 world)
{
    return toScreen ? toScreen(world) : world;
}
void SetCameraMapping(std::function<Vec2(Vec2)> screenToWorld, std::function<Vec2(Vec2)> worldToScreen)
{
    toWorld = std::move(screenToWorld);
    toScreen = std::move(worldToScreen);
}

}  // namespace Engine::Screen

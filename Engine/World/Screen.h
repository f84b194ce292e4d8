#pragma once
// The screen the game draws to: its size in pixels (origin top left, y down) and the mapping
// between screen points and the world as the main camera sees it. The application sets the
// size; the graphics area installs the camera mapping.

#include <functional>

#include "Engine/Core/Vector.h"

namespace Engine::Screen {

int Width();
int Height();
float Aspect();
void SetSize(int width, int height);

// With no camera installed, the world is the screen in pixels.
Vec2 ScreenToWorld(Vec2 screen);
Vec2 WorldToScreen(Vec2 world);
void SetCameraMapping(std::function<Vec2(Vec2)> screenToWorld, std::function<Vec2(Vec2)> worldToScreen);

}  // namespace Engine::Screen

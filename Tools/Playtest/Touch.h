#pragma once
// Touches the game as a child would: pointer presses, moves and releases, fingers, the back key
// and the app going to the background, all as real window-system events in the game's queue.
// Positions run from 0 to 1 from the top left of the window.

#include <cstdint>

namespace Playtest::Touch {

void Down(float x, float y);
void MoveTo(float x, float y);
void Up();
bool IsDown();
// Second and further fingers, for the monkey.
void FingerDown(std::int64_t finger, float x, float y);
void FingerMove(std::int64_t finger, float x, float y, float dx, float dy);
void FingerUp(std::int64_t finger, float x, float y);
void Key(int sdlKeycode);
void Pause();
void Resume();
void Resize(int width, int height);

}  // namespace Playtest::Touch

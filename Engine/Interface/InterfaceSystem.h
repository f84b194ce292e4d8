#pragma once
// The interface's part of the frame: after the late updates it lays out every canvas, and when
// drawing it gathers every canvas's graphics, back to front, into one list that the presenter
// (the graphics area's renderer) draws. Walk is the single order that drawing and the pointer
// share: canvases by sorting order, elements in hierarchy order, with the canvas groups' alpha
// and the masks' clip rectangles applied down the tree.

#include <functional>
#include <optional>

#include "Engine/Core/Vector.h"

namespace Engine::UI {

class Canvas;
class Graphic;
class InterfaceDrawList;

namespace InterfaceSystem {

// Adds the layout and drawing systems to the world (once).
void Install();

// Lays out every active canvas now.
void LayoutAll();
// Builds this frame's list (the drawing system calls it, then the presenter).
const InterfaceDrawList& BuildDrawList();
void SetPresenter(std::function<void(const InterfaceDrawList&)> presenter);

struct Visit {
    Graphic& graphic;
    float alpha = 1;           // of the canvas groups above
    std::optional<Rect> clip;  // screen pixels from the top left
    bool drawn = true;         // false for a mask's hidden graphic
    int sortingOrder = 0;
};
// Calls `visit` for every active, enabled graphic drawn by `canvas`, back to front. Nested canvases
// that override sorting are left to their own walk.
void Walk(Canvas& canvas, const std::function<void(const Visit&)>& visit);

}  // namespace InterfaceSystem
}  // namespace Engine::UI

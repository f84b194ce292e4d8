#pragma once
// Ties drawing into the world: resource loaders for textures, atlases and sprites, and the
// frame's drawing of the main camera's view. The view is drawn in two passes of the render
// phase, around the interface's drawing: the world below the overlay layer first, then the
// overlay layers (SortingLayers::OverlayIndex) over every canvas.
//
// Resource paths: a texture is a PNG file, `Path/Name.png`; an atlas is its index,
// `Path/Group.json`; a sprite is `Path/Group/name` (that atlas's sprite), or else a PNG at its
// path drawn whole with the pivot in the middle.

namespace Engine {

class Renderer;
class DrawList;

namespace Graphics {

// Where the passes sit in the render phase; the interface draws between them.
inline constexpr int worldPassOrder = 0;
inline constexpr int overlayPassOrder = 2000;

void RegisterResources();
// Draws each drawn frame with `renderer`: clears to the main camera's background and draws what
// it sees, the overlay layers last. Presenting is left to the caller, who may save the frame first.
void Install(Renderer& renderer);
void Uninstall();
// The renderer given to Install, or null.
Renderer* CurrentRenderer();
// Collects every enabled renderer into the list, overlay layers too.
void Collect(DrawList& list);

}  // namespace Graphics
}  // namespace Engine

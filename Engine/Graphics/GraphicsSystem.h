#pragma once
// Ties drawing into the world: resource loaders for textures, atlases and sprites, and the
// frame's drawing of the main camera's view.
//
// Resource paths: a texture is a PNG file, `Path/Name.png`; an atlas is its index,
// `Path/Group.json`; a sprite is `Path/Group/name` (that atlas's sprite), or else a PNG at its
// path drawn whole with the pivot in the middle.

namespace Engine {

class Renderer;
class DrawList;

namespace Graphics {

void RegisterResources();
// Draws each drawn frame with `renderer`: clears to the main camera's background and draws what
// it sees. Presenting is left to the caller, who may save the frame first.
void Install(Renderer& renderer);
void Uninstall();
// Collects every enabled renderer into the list (the system does this each frame).
void Collect(DrawList& list);

}  // namespace Graphics
}  // namespace Engine

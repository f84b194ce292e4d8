#pragma once
// Draws the interface with the graphics area's renderer: each drawn frame, after the world, the
// canvases' list goes to the screen in canvas order, every run under its mask's clip rectangle,
// and texts are shaped and drawn by the text renderer at the canvas's scale, so they stay sharp
// at any screen size. It also gives interface texts their measurer, for best fit and layout.

namespace Engine {
class Renderer;
}

namespace Engine::UI {

class InterfaceDrawList;

namespace InterfacePresenter {

// Presents every drawn frame's interface with `renderer` and installs the text measurer.
void Install(Renderer& renderer);
void Uninstall();
// Measures interface texts with the text renderer (Install does this; tests without a screen
// call it alone).
void InstallTextMeasurer();
// Draws a list now, over what the frame holds.
void Draw(Renderer& renderer, const InterfaceDrawList& list);

}  // namespace InterfacePresenter
}  // namespace Engine::UI

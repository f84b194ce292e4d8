#pragma once
// A surface of interface drawn over the world. A root canvas covers the screen: it sizes its own
// rectangle to the screen divided by its scale factor (set by a CanvasScaler on the same object)
// and places itself so that its space is the screen in pixels, y up. Its elements draw in
// hierarchy order. A canvas nested in another draws with its parent unless it overrides sorting,
// in which case it draws, and is hit, at its own sorting order.

#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Engine::UI {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas final : public Component {
    ENGINE_COMPONENT(Canvas, Component)
public:
    // Both modes draw over the world in screen space; the camera mode is accepted for scene files
    // made with a camera in mind.
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    float scaleFactor = 1;  // set by the scaler when there is one

    static void Reflect(Schema<Canvas>& s);

    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    // The canvas this one draws with: itself when root or overriding, else its parent's.
    Canvas& SortingCanvas();
    int EffectiveSortingOrder() { return SortingCanvas().sortingOrder; }
    RectTransform& Rect();

    // Sizes and places the canvas for the current screen and lays out every element below it:
    // scaler, rectangles parents first, layout groups and size fitters. The interface's late
    // system calls it each frame; code that reads positions at once may call it too.
    void UpdateLayout();
    // Only the root canvas's own rectangle, scale and place (rectangles call it when read).
    void FitToScreen();

    // Canvases that draw on their own (roots and those that override sorting), back to front:
    // lower sorting order first, then in the order they came to life.
    static std::vector<Canvas*> DrawOrder();
    static const std::vector<Canvas*>& Active();

    // Screen pixels (top left origin) to this canvas's space and back.
    static Vec2 ScreenToCanvas(Vec2 screen);
    static Vec2 CanvasToScreen(Vec2 canvasPoint);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LayoutTree(GameObject& node);
    std::uint64_t sequence_ = 0;
};

}  // namespace Engine::UI

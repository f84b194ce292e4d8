#pragma once
// Slides the scenes' tool panels in from a side, the top or the bottom, with insets chosen by the
// screen's aspect class so that a panel never sits under a rounded corner or too far inside on a
// wide screen. Every slide is a 0.2 s move of the panel's anchored position; a new slide of a
// panel cancels its running one, so a late slide-out cannot switch off a panel coming in. A side
// panel that is out follows the screen: when the window changes shape, it moves at once to the
// inset of the new aspect class, so that it never comes to lie over what the scene laid out for
// that shape.

namespace Engine::UI {
class RectTransform;
}

namespace Game {

class PanelsShowController {
public:
    enum class CamAspect { NONE = 0, aspect_4x3 = 1, aspect_4x3_bigger = 2, aspect_21x9 = 3 };

    static constexpr float SlideSeconds = 0.2f;

    // Computes the aspect class from the main camera (or the screen when there is none).
    static void Initialize();
    static CamAspect Aspect();
    static int ShowXPosValue();
    // The x positions the last side request chose.
    static int PosXHide();
    static int PosXShow();

    static void ShowVerticalPanel(Engine::UI::RectTransform& panel, bool show, bool leftSide);
    static void ShowHorisontalPanel(Engine::UI::RectTransform& panel, bool show, bool topSide);
    static void ShowLargeHorisontalPanel(Engine::UI::RectTransform& panel, bool show, bool topSide);

private:
    class SidePanelFollower;

    // The x at which a side panel shows in the active scene, by the present aspect class.
    static int ShownX(bool leftSide);
    static void Slide(Engine::UI::RectTransform& panel, bool show, float x, float y, bool sound = true);
};

}  // namespace Game

#pragma once
// The developer menu: the app's and the device's information, a row of fixed controls (rate the
// app, the test overlay, clear saved data, close), and whatever the modules add through their
// marked extensions. Built over a few frames behind a progress bar; closing it loads the scene
// that was left.

#include <string>
#include <vector>

#include "Framework/DevMenu/HiddenMenuExtensionAttribute.h"
#include "Framework/UI/CanvasConstructor.h"

namespace Engine::UI {
class ScrollRect;
}

namespace Qel {

class HiddenWindow : public CanvasConstructor {
public:
    static constexpr float rightScrollOffset = 25;
    static constexpr float singleControllLineHeight = 70;

    explicit HiddenWindow(std::string backToSceneName);
    HiddenWindow(std::string backToSceneName, Engine::UI::RectTransform& canvas);

    void CloseWindow();
    static void OpenRateAppURL();
    static void ToggleTestHelper(bool enabled);
    static void ClearData();

    // The steps of the build, one a frame; public for the tests that look at each.
    float BuildInfo(float height);
    float BuildControlLines(float height);
    float BuildBlocks(float height);
    // How many controls a row of utility extensions holds on this screen.
    static int ControlsPerRow();

    std::string backToSceneName;
    float safeAreaTopOffset = 0;  // the simulated screens have no notch: the safe area is the screen
    Engine::UI::RectTransform* mainContentTran = nullptr;
    Engine::UI::RectTransform* loadProgressRect = nullptr;
    Engine::UI::ScrollRect* mainScrollRect = nullptr;
    Engine::UI::Text* infoText = nullptr;

private:
    void BuildMainContainer();
    void SetProgress(float right);
    void SetContentHeight(float height);
};

}  // namespace Qel

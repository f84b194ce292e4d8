#pragma once
// The developer menu's gate: a field that takes digits and hides them, a keypad for a touch
// screen, Enter and Cancel. The right code calls the success action; a wrong one does nothing;
// Cancel goes back to the scene that was left.

#include <functional>
#include <string>

#include "Framework/UI/CanvasConstructor.h"

namespace Qel::Utility {

class AccessGateWindow : public CanvasConstructor {
public:
    AccessGateWindow(std::string password, std::function<void(const std::string&)> onSuccess, std::string sceneOnCancel,
                     bool destroyWindowOnSuccses);

    // True when the code was right.
    bool CheckValidPassword();
    void CancelGate();
    void DestroyWindow();
    Engine::UI::InputField& PasswordInput() const { return *passwordInput; }

private:
    std::function<void(const std::string&)> OnSuccess;
    Engine::UI::InputField* passwordInput = nullptr;
    std::string targetValue;
    bool destroyWindowOnSuccses;
    std::string returnToSceneOnCancel;
};

}  // namespace Qel::Utility

#include "Framework/DevMenu/AccessGateWindow.h"

#include "Engine/Interface/Button.h"
#include "Engine/Interface/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/Interface/InputField.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/SceneManager.h"

namespace Qel::Utility {

namespace {
constexpr int codeLimit = 12;
}

AccessGateWindow::AccessGateWindow(std::string password, std::function<void(const std::string&)> onSuccess,
                                   std::string sceneOnCancel, bool destroyOnSuccess)
    : CanvasConstructor("AccessGate", CreateSimpleCanvas()),
      OnSuccess(std::move(onSuccess)),
      targetValue(std::move(password)),
      destroyWindowOnSuccses(destroyOnSuccess),
      returnToSceneOnCancel(std::move(sceneOnCancel))
{
    baseTran->anchorMin = {0.2f, 0.15f};
    baseTran->anchorMax = {0.8f, 0.85f};
    baseTran->sizeDelta = {};
    auto& column = baseObject->AddComponent<Engine::UI::VerticalLayoutGroup>();
    column.spacing = 10;

    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): made after the column it sits in
    passwordInput = &AddInputField(*baseTran);
    passwordInput->contentType = Engine::UI::ContentType::Pin;
    passwordInput->characterLimit = codeLimit;

    // A keypad, since a phone's keyboard is not always at hand.
    for (const char* keys : {"123", "456", "789", "<0"}) {
        auto& row = AddHorizontal(*baseTran);
        for (const char* k = keys; *k; ++k) {
            char key = *k;
            AddButton(row, key == '<' ? "Del" : std::string(1, key), [this, key] {
                // Through the field, so that it shows a mark for each digit typed.
                std::string text = passwordInput->text;
                if (key == '<') {
                    if (!text.empty()) text.pop_back();
                } else if (text.size() < static_cast<std::size_t>(codeLimit)) {
                    text += key;
                }
                passwordInput->SetText(std::move(text));
            });
        }
    }
    auto& actions = AddHorizontal(*baseTran);
    AddButton(actions, "Enter", [this] { CheckValidPassword(); });
    AddButton(actions, "Cancel", [this] { CancelGate(); });
}

bool AccessGateWindow::CheckValidPassword()
{
    if (!OnSuccess || passwordInput->text != targetValue) return false;
    auto success = OnSuccess;
    std::string scene = returnToSceneOnCancel;
    if (destroyWindowOnSuccses) DestroyWindow();
    success(scene);
    return true;
}

void AccessGateWindow::CancelGate()
{
    if (returnToSceneOnCancel.empty()) {
        DestroyWindow();
        return;
    }
    Engine::SceneManager::LoadSceneAsync(returnToSceneOnCancel);
}

void AccessGateWindow::DestroyWindow()
{
    // The canvas holds the window.
    if (baseObject && baseObject->Parent()) Engine::Destroy(baseObject->Parent());
}

}  // namespace Qel::Utility

#include "Framework/DevMenu/HiddenInformation.h"

#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/Device/Device.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Framework/DevMenu/AccessGateWindow.h"
#include "Framework/DevMenu/HiddenWindow.h"
#include "Framework/Timing/DelayedCallHandler.h"

namespace Qel {

namespace {

Engine::RunStatic<bool> opened{false};
Engine::RunStatic<std::shared_ptr<SafeEvent<void(Engine::UI::RectTransform&)>>> createGUI;
// The window objects live in the menu's scene; their builders only while it is shown.
Engine::RunStatic<std::shared_ptr<Utility::AccessGateWindow>> gate;
Engine::RunStatic<std::shared_ptr<HiddenWindow>> window;

}  // namespace

void HiddenInformation::OnPointerClick(Engine::PointerEventData&)
{
    if (!active) return;
    if (clicksInRow == 0) reset = DelayedCallHandler::Invoke(this, {this, &Self::ClearCountClicks}, tapWindowSeconds);
    if (++clicksInRow < tapsToOpen) return;
    DelayedCallHandler::StopDelayedCall(reset);
    clicksInRow = 0;
    ShowAccessWindow();
}

bool HiddenInformation::ShowAccessWindow()
{
    std::string code = Engine::Device::Setting(accessCodeSetting);
    if (code.empty()) {
        Engine::Log::Info("Developer menu: no access code is set, the gate stays shut");
        return false;
    }
    std::string left = Engine::SceneManager::GetActiveScene().Name();
    Engine::Scene& menu = Engine::SceneManager::CreateScene(menuScene);
    Engine::SceneManager::SetActiveScene(menu);
    Engine::SceneManager::UnloadSceneAsync(left);

    auto& camera = Engine::GameObject::Create("Camera").AddComponent<Engine::Camera>();
    camera.backgroundColor = {140 / 255.f, 57 / 255.f, 57 / 255.f, 1};
    *gate = std::make_shared<Utility::AccessGateWindow>(
        std::move(code), [](const std::string& scene) { ShowWindow(scene); }, left, true);
    return true;
}

void HiddenInformation::ShowWindow(const std::string& backToSceneName)
{
    *window = std::make_shared<HiddenWindow>(backToSceneName);
}

SafeEvent<void(Engine::UI::RectTransform&)>& HiddenInformation::onCreateGUI()
{
    if (!*createGUI) *createGUI = std::make_shared<SafeEvent<void(Engine::UI::RectTransform&)>>();
    return **createGUI;
}

bool HiddenInformation::IsOpened()
{
    return *opened;
}

void HiddenInformation::SetOpened(bool value)
{
    *opened = value;
}

ENGINE_REGISTER_COMPONENT(HiddenInformation);

}  // namespace Qel

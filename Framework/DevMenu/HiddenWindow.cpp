#include "Framework/DevMenu/HiddenWindow.h"

#include <regex>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Device/Device.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/ScrollRect.h"
#include "Engine/Interface/Text.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/World/AsyncOperation.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Routine.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Screen.h"
#include "Framework/DevMenu/HiddenInformation.h"
#include "Framework/DevMenu/TestHelper.h"
#include "Framework/Host/ServiceContainer.h"
#include "Framework/Services/Review/InAppReview.h"
#include "Framework/Startup/QelSettingsData.h"
#include "Framework/Store/ConstSettings.h"
#include "Framework/Timing/RoutineHost.h"
#include "Framework/Utils/Utils.h"

namespace Qel {

namespace {

using Engine::UI::RectTransform;
using Kind = HiddenMenuExtension;

const char* KindName(Kind kind)
{
    switch (kind) {
    case Kind::BuildInfo: return "BuildInfo";
    case Kind::Utility: return "Utility";
    case Kind::GUILine: return "GUILine";
    case Kind::GUIBlock: return "GUIBlock";
    case Kind::OnClosed: return "OnClosed";
    }
    return "?";
}

// Runs one extension; a failure is logged with its kind and name, and the others go on.
template <class F>
bool Attach(const HiddenMenuExtensionAttribute::Entry& entry, F&& call)
{
    try {
        call();
        return true;
    } catch (...) {
        Utils::LogException(std::current_exception(), fmt::format("Hidden menu attach {} extension failed. Target: {}",
                                                                  KindName(entry.type), entry.name));
        return false;
    }
}

// The interface's text has no markup: the extensions' bold marks are dropped for display.
std::string Plain(const std::string& text)
{
    static const std::regex tags("</?b>|<color=[a-z]+>|</color>");
    return std::regex_replace(text, tags, "");
}

Engine::Routine Build(HiddenWindow* window, float height)
{
    co_await Engine::NextFrame{};
    height = window->BuildInfo(height);
    co_await Engine::NextFrame{};
    height = window->BuildControlLines(height);
    co_await Engine::NextFrame{};
    window->BuildBlocks(height);
}

}  // namespace

HiddenWindow::HiddenWindow(std::string backToScene) : HiddenWindow(std::move(backToScene), CreateSimpleCanvas()) {}

HiddenWindow::HiddenWindow(std::string backToScene, RectTransform& canvas)
    : CanvasConstructor("HiddenMenu", canvas), backToSceneName(std::move(backToScene))
{
    HiddenInformation::SetOpened(true);
    BuildMainContainer();
    SetProgress(0.4f);
    // The routine is bound to the menu's scene, which the window lives and dies with.
    RoutineHost::StartOnScene(Build(this, safeAreaTopOffset + 5));
}

void HiddenWindow::BuildMainContainer()
{
    baseObject->AddComponent<Engine::UI::Image>().color = {0, 0.208f, 0.208f, 1};
    mainContentTran = &AddRectView(*baseTran, 1000, mainScrollRect);
    auto* view = mainScrollRect->gameObject().GetComponent<RectTransform>();
    view->anchorMin = {0, 0};
    view->anchorMax = {1, 1};
    view->sizeDelta = {};
    view->pivot = {0.5f, 0.5f};
    mainContentTran->anchoredPosition = {-rightScrollOffset / 2, 0};

    RectTransform* loading = nullptr;
    AddObject("Loading", *view, loading, {{0, 0}, {1, 1}}, {}, 0.5f, 0.5f).AddComponent<Engine::UI::Image>().color = {
        0.6f, 0.6f, 0.6f, 0.7f};
    AddObject("Progress", *loading, loadProgressRect, {{0.1f, 0.5f}, {0.2f, 0.5f}}, {0, 0, 0, 70}, 0.5f, 0.5f)
        .AddComponent<Engine::UI::Image>()
        .color = {0.3f, 1, 0.3f, 1};
}

void HiddenWindow::SetProgress(float right)
{
    if (loadProgressRect) loadProgressRect->anchorMax.x = right;
}

void HiddenWindow::SetContentHeight(float height)
{
    mainContentTran->sizeDelta = {-rightScrollOffset, height};
}

float HiddenWindow::BuildInfo(float height)
{
    const Engine::DeviceInfo& device = Engine::Device::Info();
    std::string text =
        fmt::format("{}: <b>{}</b>\n<b>Engine {}</b> Prototype: <b>{}</b>\nCore: {}x{}hz {} RAM: {} GPU: {}\n",
                    ConstSettings::ApplicationBundle(), QelSettingsData::AppVersion(), Engine::Application::Version(),
                    ConstSettings::version, device.processorCount, device.processorFrequencyMHz, device.operatingSystem,
                    device.systemMemoryMiB, device.graphicsMemoryMiB);
    for (auto& entry : HiddenMenuExtensionAttribute::Collect(Kind::BuildInfo))
        Attach(entry, [&] { std::get<HiddenMenuExtensionAttribute::BuildInfoFn>(entry.operation)(text); });
    if (!text.empty() && text.back() == '\n') text.pop_back();
    int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    float textHeight = lines * 30.f;

    infoText = &AddText(*mainContentTran, {{0, 1}, {1, 1}}, {0, -height, 0, textHeight}, 0.5f, 1);
    infoText->text = Plain(text);
    infoText->alignment = Engine::UI::TextAnchor::UpperCenter;
    infoText->color = {1, 1, 1, 1};
    infoText->resizeTextMaxSize = 30;
    height += textHeight;
    SetContentHeight(height);
    SetProgress(0.5f);
    return height;
}

int HiddenWindow::ControlsPerRow()
{
    return Engine::Screen::Height() < Engine::Screen::Width() ? 7 : 4;
}

float HiddenWindow::BuildControlLines(float height)
{
    RectTransform* column = nullptr;
    AddObject("Controls", *mainContentTran, column, {{0, 1}, {1, 1}}, {0, -height, 0, 0}, 0, 1);
    float columnHeight = singleControllLineHeight;
    auto row = [&](float y) -> RectTransform& { return AddHorizontal(*column, singleControllLineHeight, y); };

    RectTransform& first = row(0);
    AddButton(first, "Rate app", &HiddenWindow::OpenRateAppURL);
    bool helper = ServiceContainer::ServiceObject().GetComponent<TestHelper>() != nullptr;
    AddToggle(first, "Test Helper", helper, [](ChangeToggle&, bool on) { ToggleTestHelper(on); });
    AddButton(first, "Clear data", &HiddenWindow::ClearData);
    AddButton(first, "Close", [this] { CloseWindow(); });

    int perRow = ControlsPerRow();
    int placed = 0;
    int rowFor = -1;
    RectTransform* current = nullptr;
    for (auto& entry : HiddenMenuExtensionAttribute::Collect(Kind::Utility)) {
        // A new row before the 1st, the (perRow + 1)th ... control that was placed; failures place none.
        if (placed % perRow == 0 && rowFor != placed) {
            current = &row(columnHeight);
            columnHeight += singleControllLineHeight;
            rowFor = placed;
        }
        if (Attach(entry, [&] { std::get<HiddenMenuExtensionAttribute::AreaFn>(entry.operation)(*current); })) ++placed;
    }
    auto& gui = HiddenInformation::onCreateGUI();
    if (gui.Count() > 0) {
        std::size_t listeners = gui.Count();
        gui.Invoke(*column);
        columnHeight += singleControllLineHeight * static_cast<float>(std::min(listeners, gui.Count()));
    }
    for (auto& entry : HiddenMenuExtensionAttribute::Collect(Kind::GUILine))
        if (Attach(entry, [&] { std::get<HiddenMenuExtensionAttribute::AreaFn>(entry.operation)(*column); }))
            columnHeight += singleControllLineHeight;

    column->sizeDelta = {0, columnHeight};
    height += columnHeight;
    SetContentHeight(height);
    SetProgress(0.7f);
    return height;
}

float HiddenWindow::BuildBlocks(float height)
{
    for (auto& entry : HiddenMenuExtensionAttribute::Collect(Kind::GUIBlock)) {
        float next = height;
        if (Attach(entry, [&] {
                next = std::get<HiddenMenuExtensionAttribute::BlockFn>(entry.operation)(*mainContentTran, height);
            }))
            height = next;
    }
    SetContentHeight(height);
    if (loadProgressRect) Engine::Destroy(loadProgressRect->gameObject().Parent());
    loadProgressRect = nullptr;
    return height;
}

void HiddenWindow::CloseWindow()
{
    for (auto& entry : HiddenMenuExtensionAttribute::Collect(Kind::OnClosed))
        Attach(entry, [&] { std::get<HiddenMenuExtensionAttribute::ClosedFn>(entry.operation)(); });
    if (auto load = Engine::SceneManager::LoadSceneAsync(backToSceneName))
        load->OnCompleted([](Engine::AsyncOperation&) { CreateEventSystemIfNotExist(); });
}

void HiddenWindow::OpenRateAppURL()
{
    Services::InAppReview::Launch({});
}

void HiddenWindow::ToggleTestHelper(bool enabled)
{
    auto* helper = ServiceContainer::ServiceObject().GetComponent<TestHelper>();
    if (enabled && !helper) ServiceContainer::AddComponent<TestHelper>();
    if (!enabled && helper) Engine::Destroy(helper);
}

void HiddenWindow::ClearData()
{
    Engine::Preferences::DeleteAll();
    Engine::Preferences::Save();
}

}  // namespace Qel

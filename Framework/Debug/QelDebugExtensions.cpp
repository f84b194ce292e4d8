#include "Framework/Debug/QelDebugExtensions.h"

#include <array>
#include <cstdint>

#include "Engine/Core/Log.h"
#include "Engine/World/RunStatic.h"
#include "Framework/Debug/CatchedException.h"
#include "Framework/DevMenu/HiddenMenuExtensionAttribute.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/UI/CanvasConstructor.h"
#include "Framework/Utils/EditorBridge.h"

namespace Qel::Utility {
namespace {

#ifdef NDEBUG
constexpr bool builtForDevelopment = false;
#else
constexpr bool builtForDevelopment = true;
#endif

// One byte a category number: 0 lets the default rule decide, 1 is on, anything else off.
Engine::RunStatic<std::array<std::uint8_t, 8>> debugMode{std::array<std::uint8_t, 8>{}};
Engine::RunStatic<bool> development{builtForDevelopment};

std::size_t Slot(QelDebug category)
{
    auto n = static_cast<std::size_t>(category);
    return n < 8 ? n : 0;
}

}  // namespace

void QelDebugExtensions::WriteInfo(const std::string& line)
{
    Engine::Log::Info("{}", line);
}

void QelDebugExtensions::Log(QelDebug category, std::string_view message)
{
    if (IsEnabled(category)) WriteInfo(GetTag(category) + std::string(message));
}

void QelDebugExtensions::Warning(QelDebug category, std::string_view message)
{
    Engine::Log::Warning("{}{}", GetTag(category), message);
}

void QelDebugExtensions::Error(QelDebug category, std::string_view message)
{
    Engine::Log::Error("{}{}", GetTag(category), message);
}

void QelDebugExtensions::Exception(QelDebug category, std::string_view message, std::exception_ptr e)
{
    CatchedException::Log(GetTag(category) + std::string(message), std::move(e));
}

bool QelDebugExtensions::IsEnabled(QelDebug category)
{
    std::uint8_t b = (*debugMode)[Slot(category)];
    if (b != 0) return b == 1;
    switch (category) {
    case QelDebug::Audio: return QelSettings::Settings().audio_controller_debug;
    case QelDebug::SceneLoader: return QelSettings::Settings().scene_loader_debug;
    case QelDebug::Analytics: return EditorBridge::GetBoolEditorPrefs("analyticsdebugmodeeditro", false);
    default: return *development;
    }
}

void QelDebugExtensions::SetEnabled(QelDebug category, bool on)
{
    (*debugMode)[Slot(category)] = on ? 1 : 2;
}

std::string QelDebugExtensions::GetTag(QelDebug category)
{
    // The editor's coloured tags have no place here: there is no editor.
    return "Qel " + std::string(EnumName(category)) + " \u25BA ";
}

std::string QelDebugExtensions::GetColoredTag(std::string_view tag, std::string_view colour)
{
    return "<color=#" + std::string(colour) + "><b>" + std::string(tag) + " \u25BA </b></color>";
}

bool QelDebugExtensions::DevelopmentBuild()
{
    return *development;
}

void QelDebugExtensions::SetDevelopmentBuild(bool on)
{
    development = on;
}

void QelDebugExtensions::AddDebugToggleToHiddenMenu(Engine::UI::RectTransform& parent)
{
    bool on = (*debugMode)[Slot(QelDebug::Game)] == 1;
    CanvasConstructor::AddToggle(parent, "Debug Qel", on,
                                 [](CanvasConstructor::ChangeToggle&, bool state) { debugMode->fill(state ? 1 : 0); });
}

QEL_HIDDEN_MENU_EXTENSION(Utility, 100, QelDebugExtensions::AddDebugToggleToHiddenMenu);

}  // namespace Qel::Utility

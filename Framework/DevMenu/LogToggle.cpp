// The developer menu's "Debug Qel" switch: every log category on, or every one back off.

#include "Framework/Debug/QelDebug.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/DevMenu/HiddenMenuExtensionAttribute.h"
#include "Framework/UI/CanvasConstructor.h"

namespace Qel {

namespace {

void AddDebugToggleToHiddenMenu(Engine::UI::RectTransform& row)
{
    using Utility::QelDebugExtensions;
    CanvasConstructor::AddToggle(row, "Debug Qel", QelDebugExtensions::IsEnabled(QelDebug::Game),
                                 [](CanvasConstructor::ChangeToggle&, bool on) {
                                     for (auto& member : EnumMembers<QelDebug>::list)
                                         QelDebugExtensions::SetEnabled(member.value, on);
                                 });
}

QEL_HIDDEN_MENU_EXTENSION(Utility, 100, AddDebugToggleToHiddenMenu);

}  // namespace

}  // namespace Qel

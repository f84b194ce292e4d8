/*
 * Polls the device's reachability once a frame until a usable connection appears or the caller
 * gives up, with a warning panel up in the meantime. Run drives MoveNext, which decides whether
 * the wait is over and calls ShowPanel or HidePanel. The panel's buttons do not end the wait
 * themselves: they change the shared wifiOnly flag, which the next MoveNext reads. That flag is
 * common to all waits.
 */
#include "Framework/Network/WaitAllowInternet.h"

#include "Engine/Device/Device.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/RunStatic.h"
#include "Framework/Languages/Languages.h"
#include "Framework/UI/WarningPanel.h"

namespace Qel {
namespace {
Engine::RunStatic<bool> wifiOnly{false};

bool Russian()
{
    return Languages::GetLanguage() == Languages::Language::Russian;
}
std::string MobileDataMessage()
{
    return Russian() ? "Рекомендуется использовать только сеть WiFi" : "Recommended to use WiFi only";
}
std::string MobileDataToggle()
{
    return Russian() ? "Использовать WiFi сеть" : "Using WiFi only";
}
}  // namespace

bool& WaitAllowInternet::isUseWiFiOnly()
{
    return *wifiOnly;
}

std::string WaitAllowInternet::LangTextWaitNetworcConnection()
{
    return Russian() ? "Ожидание сетевого подключения" : "Waiting for network connection";
}

void WaitAllowInternet::WarningMessageCancel()
{
    wifiOnly = false;
}

WaitAllowInternet::WaitAllowInternet(std::function<bool()> stillWait, std::function<bool()> displayDialog)
    : IsStillWaitReachable(std::move(stillWait)), isDisplayDialog(std::move(displayDialog))
{
}

// A wait given up from outside (its routine stopped) takes its panel with it.
WaitAllowInternet::~WaitAllowInternet()
{
    HidePanel();
}

WarningPanel* WaitAllowInternet::Panel() const
{
    return panel.Get();
}

bool WaitAllowInternet::MoveNext()
{
    int kind = static_cast<int>(Engine::Device::InternetReachability());
    // Kind 2 is enough by itself; kind 1 counts only while wifiOnly is off. Clearing the flag
    // during a wait on kind 1 therefore ends it at the next step.
    bool usable = kind == 2 || (kind == 1 && !*wifiOnly);
    if (usable || (IsStillWaitReachable && !IsStillWaitReachable())) {
        HidePanel();
        return false;
    }
    // A changed connection drops the old panel, whose text may no longer fit, and spends this
    // step. The initial 255 makes the first step of a wait on an unusable kind 0 or 1 land here,
    // so a panel appears on the second step at the earliest.
    if (kind != currentReachability) {
        currentReachability = kind;
        HidePanel();
        return true;
    }
    if (isDisplayDialog && !isDisplayDialog()) {
        HidePanel();
        return true;
    }
    if (!dialogVisible) ShowPanel();
    return true;
}

Engine::Routine WaitAllowInternet::Run()
{
    while (MoveNext()) co_await Engine::NextFrame();
}

void WaitAllowInternet::ShowPanel()
{
    auto* shown = WarningPanel::Show(true, true);
    panel = Engine::Ref<WarningPanel>(shown);
    dialogVisible = true;
    if (currentReachability == 1) {
        shown->SetMessage(MobileDataMessage()).SetToggle(MobileDataToggle(), nullptr, true);
        shown->OnAccept(
            [shown] {
                // Stays true if the panel has no toggle value to give.
                bool on = true;
                if (shown->TryGetToggleValue(on)) wifiOnly = on;
            },
            true);
        shown->OnCancel([] { wifiOnly = false; }, true);
    } else {
        shown->SetMessage(LangTextWaitNetworcConnection()).SetEndlessProgress(true);
    }
}

void WaitAllowInternet::HidePanel()
{
    if (!dialogVisible) return;
    if (auto* p = panel.Get(); p && !p->IsDisposed()) p->HideMessage();
    panel.Reset();
    dialogVisible = false;
}

}  // namespace Qel

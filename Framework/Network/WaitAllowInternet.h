#pragma once
// A wait for a usable connection, for timed routines: a routine that awaits it stays until the
// device is on a local network, or on mobile data while the player allows it, and meanwhile shows
// a warning panel: "waiting for the network", or on mobile data with WiFi only asked for, whether
// mobile data may be used. The content-bundle downloads wait with it before they start.
//
//     auto wait = std::make_shared<WaitAllowInternet>();
//     co_await wait->Run();

#include <functional>
#include <memory>
#include <string>

#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"

namespace Qel {

class WarningPanel;

class WaitAllowInternet {
public:
    // Only a local network counts while this is set; it lives for the run.
    static bool& isUseWiFiOnly();

    // `IsStillWaitReachable` false: the caller gave up; `isDisplayDialog` false: no panel now.
    // Either may be empty (always true).
    explicit WaitAllowInternet(std::function<bool()> IsStillWaitReachable = {},
                               std::function<bool()> isDisplayDialog = {});
    ~WaitAllowInternet();
    WaitAllowInternet(const WaitAllowInternet&) = delete;
    WaitAllowInternet& operator=(const WaitAllowInternet&) = delete;

    // One step; false once the wait is over.
    bool MoveNext();
    // Steps once a frame until the wait is over. The wait must outlive the routine.
    Engine::Routine Run();

    bool DialogVisible() const { return dialogVisible; }
    WarningPanel* Panel() const;

    static std::string LangTextWaitNetworcConnection();
    static void WarningMessageCancel();

    static constexpr int unknownReachability = 255;

private:
    void HidePanel();
    void ShowPanel();

    std::function<bool()> IsStillWaitReachable;
    std::function<bool()> isDisplayDialog;
    bool dialogVisible = false;
    int currentReachability = unknownReachability;
    Engine::Ref<WarningPanel> panel;
};

// The older static front of the same wait.
class NetworkReachabilityHandler {
public:
    static bool& isUseWiFiOnly() { return WaitAllowInternet::isUseWiFiOnly(); }
    static std::string LangTextWaitNetworcConnection() { return WaitAllowInternet::LangTextWaitNetworcConnection(); }
    static std::shared_ptr<WaitAllowInternet> WaitAllowLoading(std::function<bool()> IsStillWaitReachable = {},
                                                               std::function<bool()> isDisplayDialog = {})
    {
        return std::make_shared<WaitAllowInternet>(std::move(IsStillWaitReachable), std::move(isDisplayDialog));
    }
};

}  // namespace Qel

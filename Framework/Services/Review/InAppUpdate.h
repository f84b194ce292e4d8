#pragma once
// The store's in-app update check, which the first scene transition waits for on a phone. On the
// desktop nothing is queued and nothing is asked.

#include <memory>

namespace Qel::Services {

class InAppUpdateLoadable;

class InAppUpdate {
public:
    static constexpr const char* bridgeClass = "com.qelplugins.appupdate.AppUpdateBridge";
    static constexpr const char* listenerInterface = "com.qelplugins.appupdate.AppUpdateListener";

    // Before the first scene loads: queues the check with the scene loader on a phone.
    static void Init();
    // The item of this run's check; null on the desktop.
    static std::shared_ptr<InAppUpdateLoadable> Current();
};

}  // namespace Qel::Services

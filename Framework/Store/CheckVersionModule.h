#pragma once
// The in-app check for a newer version of the application. No store tells this build about one,
// so the check always answers that there is none and its event is never raised.

#include <string>

#include "Framework/Events/SafeEvent.h"

namespace Qel {

class CheckVersionModule {
public:
    static SafeEvent<void(std::string)>& OnVersionChecked();
    static bool IsAvailableUpdateApp() { return false; }
};

}  // namespace Qel

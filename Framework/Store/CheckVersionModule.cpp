/*
 * Holds the one version event that callers share, built on first use.
 */
#include "Framework/Store/CheckVersionModule.h"

namespace Qel {

SafeEvent<void(std::string)>& CheckVersionModule::OnVersionChecked()
{
    static SafeEvent<void(std::string)> event;
    return event;
}

}  // namespace Qel

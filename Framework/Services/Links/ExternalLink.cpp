/*
 * Turns a link into either a recorded call on the simulated phone or a system open. The empty
 * check comes first, so an empty link leaves no log line and no record.
 */
#include "Framework/Services/Links/ExternalLink.h"

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Device/Device.h"
#include "Engine/Device/OpenUrl.h"
#include "Engine/Device/Phone/SimulatedPhone.h"

namespace Qel::Services {

bool ExternalLink::Open(std::string_view url)
{
    if (url.empty()) return false;
    if (Engine::SimulatedPhone* phone = Engine::Device::Phone()) {
        Engine::Log::Info("Simulated phone: open {}", url);
        phone->Record(Engine::PluginCall{phoneOpener, "ACTION_VIEW", {std::string(url)}});
        return true;
    }
    return Engine::OpenUrl(url);
}

}  // namespace Qel::Services

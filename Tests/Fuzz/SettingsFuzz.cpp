// The settings files beside the content (device, start-up and bundle settings), chosen by the first
// byte: a malformed one gives defaults or one error naming the file, never a crash.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "Engine/Device/DeviceSettings.h"
#include "Framework/AssetBundles/BundlesSettingsData.h"
#include "Framework/Startup/QelSettings.h"
#include "Tests/Fuzz/FuzzHome.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Home();
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
    case 0: try { (void)Engine::DeviceSettings::FromText(text, "DeviceSettings.json");
        } catch (const std::runtime_error&) {
        }
        break;
    case 1: (void)Qel::QelSettings::Parse(text, "ProjectSettings.json"); break;
    default: (void)Qel::AssetBundles::BundlesSettingsData::Parse(text, "AssetBundlesSettings.json"); break;
    }
    return 0;
}

#include "Framework/Startup/QelSettingsData.h"

#include <limits>

#include "Framework/Startup/QelSettings.h"

namespace Qel {

std::uint32_t QelSettingsData::GlobalAssetsVersion() const
{
    if (custom_global_assets_version == noAssetsVersion) return 1;
    if (custom_global_assets_version == 0) return VersionDigits(AppVersion());
    return custom_global_assets_version;
}

std::string QelSettingsData::GlobalAssetsVersionFolder() const
{
    if (custom_global_assets_version == noAssetsVersion) return {};
    return std::to_string(QelSettings::Settings().GlobalAssetsVersion());
}

std::uint32_t QelSettingsData::VersionDigits(std::string_view version)
{
    std::uint64_t number = 0;
    bool any = false;
    for (char c : version) {
        if (c < '0' || c > '9') continue;
        any = true;
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
        if (number > std::numeric_limits<std::uint32_t>::max()) return 1;
    }
    return any ? static_cast<std::uint32_t>(number) : 1;
}

std::string_view QelSettingsData::AppVersion()
{
    return ACORN_VERSION;
}

}  // namespace Qel

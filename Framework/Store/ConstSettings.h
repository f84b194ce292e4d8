#pragma once
// The framework's fixed constants and what follows from the application's identity: its store
// alias, its store link with referral parameters (opened when the player accepts an update), a
// version text read as one number, and where a promoted application's icon is cached. Hosts are
// settings of the device ("qelDataURL", "qelDataAlternativeURL", "appleStoreUrl",
// "applicationBundle"); the values here stand when none is set.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Device/Device.h"

namespace Qel {

class ConstSettings {
public:
    static constexpr const char* version = "7.11.0";
    static constexpr const char* cacheIconsFolder = "QelPromo";
    static constexpr const char* defaultApplicationBundle = "org.acornclinic.playdoctor";

    // Hosts and store links are device settings, empty when unset.
    static std::string qelDataURL();
    static std::string qelDataAlternativeURL();
    static std::string qelDataFolderURL() { return qelDataURL() + "QelData/"; }
    static std::string appleStoreUrl();
    static std::string ApplicationBundle();

    static std::string GetApplicationAlias();
    // On iOS the store id of the current store record, or empty when it is not this app's.
    static std::string GetApplicationAlias(Engine::RuntimePlatform platform);
    // Empty, after an error, for an alias shorter than 2; empty on the desktop.
    static std::string GetMarketURL(std::string_view appAlias);
    // Referral parameters are added on Android only, unescaped.
    static std::string GetUTMLink(std::string_view appAlias, std::string_view utmSource, std::string_view utmMedium,
                                  std::string_view utmCampaign, std::string_view bundleName = {});
    static std::string GetApplicationMarketURL();

    static std::uint32_t GetVersionNumber();
    // Every decimal digit in order, as one number; 1 when there is none or it does not fit.
    static std::uint32_t GetVersionNumber(std::string_view versionText);

    // The icon file of a promoted app ("QelPromo/<alias before its first slash>.png" in the
    // persistent data folder); nothing when that part is not a plain name (letters, digits, dot,
    // dash, underscore; no leading dot) or the folder cannot be made.
    static std::optional<std::string> GetStorageIconPath(std::string_view alias);
};

}  // namespace Qel

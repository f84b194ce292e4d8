/*
 * Works out the application's store identity and links from device settings, with a built-in
 * constant behind the bundle name. The bundle gives the alias, the alias gives the market link,
 * and the link then takes referral parameters; an empty result at one step leaves the following
 * ones empty too. Settings are read again at each call and nothing is kept here, so a changed
 * setting shows in the next result.
 */
#include "Framework/Store/ConstSettings.h"

#include "Engine/Core/Log.h"
#include "Engine/Network/BundleCache.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Folders.h"
#include "Framework/Startup/QelSettingsData.h"
#include "Framework/Store/ApplicationInfo.h"
#include "Framework/Utils/Utils.h"

namespace Qel {

namespace {

std::string SettingOr(std::string_view key, const char* fallback)
{
    // A setting that is present but empty counts as unset.
    std::string value = Engine::Device::Setting(key);
    return value.empty() ? std::string(fallback) : value;
}

}  // namespace

std::string ConstSettings::qelDataURL()
{
    return Engine::Device::Setting("qelDataURL");
}
std::string ConstSettings::qelDataAlternativeURL()
{
    return Engine::Device::Setting("qelDataAlternativeURL");
}
std::string ConstSettings::appleStoreUrl()
{
    return Engine::Device::Setting("appleStoreUrl");
}
std::string ConstSettings::ApplicationBundle()
{
    return SettingOr("applicationBundle", defaultApplicationBundle);
}

std::string ConstSettings::GetApplicationAlias()
{
    return GetApplicationAlias(Engine::Device::Platform());
}

std::string ConstSettings::GetApplicationAlias(Engine::RuntimePlatform platform)
{
    std::string bundle = ApplicationBundle();
    if (platform != Engine::RuntimePlatform::IPhonePlayer) return bundle;
    // The record may be absent or describe another app, and comparing bundles keeps a foreign
    // store id out of our links. The empty alias returned then makes GetMarketURL log an error and
    // give no link.
    const AppStore::ApplicationInfo* info = AppStore::ApplicationInfo::GetCurrent();
    if (!info || info->bundleId != bundle || info->trackId.empty()) return {};
    return info->trackId;
}

std::string ConstSettings::GetMarketURL(std::string_view appAlias)
{
    // Tested before the platform, so a short alias logs an error on the desktop as well.
    if (appAlias.size() < 2) {
        Engine::Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
        return {};
    }
    switch (Engine::Device::Platform()) {
    case Engine::RuntimePlatform::Desktop: return {};
    case Engine::RuntimePlatform::IPhonePlayer: {
        // No store link is set by default: then there is no page to open.
        std::string root = appleStoreUrl();
        // Nothing is put between the two parts, so the setting must already end where the store id
        // begins.
        return root.empty() ? root : root + std::string(appAlias);
    }
    case Engine::RuntimePlatform::Android: break;
    }
    return "market://details?id=" + std::string(appAlias);
}

std::string ConstSettings::GetUTMLink(std::string_view appAlias, std::string_view utmSource, std::string_view utmMedium,
                                      std::string_view utmCampaign, std::string_view)
{
    std::string url = GetMarketURL(appAlias);
    // Without a source the medium and campaign are dropped too, as they only extend the referrer
    // value.
    if (url.empty() || utmSource.empty() || Engine::Device::Platform() != Engine::RuntimePlatform::Android) return url;
    // The inner "=" and "&" are written as %3D and %26 so that the referrer stays one parameter of
    // the outer link. Source "OpenSelf" with medium "qel_referral" gives
    // "&referrer=utm_source%3DOpenSelf%26utm_medium%3Dqel_referral".
    url += "&referrer=utm_source%3D" + std::string(utmSource);
    if (!utmMedium.empty()) url += "%26utm_medium%3D" + std::string(utmMedium);
    if (!utmCampaign.empty()) url += "%26utm_campaign%3D" + std::string(utmCampaign);
    return url;
}

std::string ConstSettings::GetApplicationMarketURL()
{
    return GetUTMLink(GetApplicationAlias(Engine::Device::Platform()), "OpenSelf", "qel_referral", {});
}

std::uint32_t ConstSettings::GetVersionNumber()
{
    return GetVersionNumber(QelSettingsData::AppVersion());
}

std::uint32_t ConstSettings::GetVersionNumber(std::string_view versionText)
{
    return QelSettingsData::VersionDigits(versionText);
}

std::optional<std::string> ConstSettings::GetStorageIconPath(std::string_view alias)
{
    // Only a plain name may become a file name, so that no alias can reach outside the folder.
    std::string_view name = alias.substr(0, alias.find('/'));
    // An alias without a slash is kept whole, while "a/b" is cut to "a".
    if (!Engine::BundleCache::IsSafeName(name)) return std::nullopt;
    std::string folder = Engine::Folders::PersistentDataPath() + "/" + cacheIconsFolder + "/";
    try {
        if (!Engine::Files::Exists(folder)) Engine::Files::CreateFolder(folder);
    } catch (...) {
        Utils::LogException(std::current_exception(), "Create storage icon");
        return std::nullopt;
    }
    return folder + std::string(name) + ".png";
}

}  // namespace Qel

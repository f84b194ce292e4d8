/*
 * Builds the addresses and resource paths of per-language files from a prefix, a language and a
 * postfix. BaseRoot resolves the prefix, and the settings' list of languages decides which files
 * ship inside the application. Path adds platform and version folders for downloads, while
 * PathResource leaves them out. The settings are read on each call, so no path is remembered here.
 */
#include "Framework/Startup/PathInfo.h"

#include <algorithm>

#include "Engine/Device/Device.h"
#include "Engine/Network/BundleCache.h"
#include "Engine/Storage/Folders.h"
#include "Framework/AssetBundles/LoadAssetBundle.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Utils/EnumNames.h"

namespace Qel {

namespace {

bool ShipsInApp(Languages::Language lang)
{
    // Refused before the search, so a file without a language never counts as shipped, even if the
    // list names None.
    if (lang == Languages::Language::None) return false;
    const auto& local = QelSettings::Settings().localized_local_storage;
    return std::find(local.begin(), local.end(), lang) != local.end();
}

std::string LowerName(Languages::Language lang)
{
    if (lang == Languages::Language::None) return {};
    std::string name(EnumName(lang));
    // Changes A to Z only, whatever the locale: SerboCroatian becomes "serbocroatian".
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return name;
}

std::string BaseRoot(const std::string& prefix)
{
    if (prefix == PathInfo::mainPrefix) return QelSettings::Settings().global_bundle_storage_path;
    return prefix;
}

}  // namespace

std::string PathInfo::GetRoot(Languages::Language lang, bool allowLocalLang) const
{
    if (allowLocalLang && ShipsInApp(lang)) return {};
    return BaseRoot(prefix);
}

bool PathInfo::IsHttps(Languages::Language lang, bool allowLocalLang) const
{
    // An empty root gives false, so a language that ships inside the application counts as local.
    return GetRoot(lang, allowLocalLang).starts_with("https://");
}

std::string PathInfo::Path(Languages::Language lang) const
{
    return Path(lang, Engine::Folders::StreamingAssetsPath(), GetPlatformFolderName(),
                QelSettings::Settings().GlobalAssetsVersionFolder(), true);
}

std::string PathInfo::Path(Languages::Language lang, const std::string& localRoot, const std::string& platform,
                           const std::string& version, bool allowLocalLang) const
{
    // With root "files/", platform "AndroidBundles", version "7", French and postfix "/texts" this
    // gives "files/AndroidBundles/7/french/texts". With no root and localRoot "data" it gives
    // "data/AndroidBundles/french/texts".
    std::string out = GetRoot(lang, allowLocalLang);
    if (!out.empty()) {
        if (!platform.empty()) out += platform + "/";
        if (!version.empty()) out += version + "/";
    } else {
        // Content that ships inside the application has no version folder.
        if (!localRoot.empty()) out += localRoot + "/";
        if (!platform.empty()) out += platform + "/";
    }
    return out + LowerName(lang) + postfix;
}

std::string PathInfo::PathResource(Languages::Language lang, bool allowLocalLang, bool forceLocal) const
{
    // Uses BaseRoot, because GetRoot returns nothing for a shipped language and its last folder is
    // needed below.
    std::string base = BaseRoot(prefix);
    if (forceLocal || (allowLocalLang && ShipsInApp(lang))) {
        // Only the last folder of the root is kept: the same file shipped inside the application.
        auto last = base.rfind('/');
        // For "files/store/" the last slash is at 11 and the one before it at 5, so "store/"
        // remains; "store/" alone has no second slash and stays whole. The test for last above 0
        // keeps last - 1 from wrapping round.
        if (last != std::string::npos && last > 0) {
            auto secondLast = base.rfind('/', last - 1);
            if (secondLast != std::string::npos) base = base.substr(secondLast + 1);
        }
    }
    return base + LowerName(lang) + postfix;
}

std::string PathInfo::ToString() const
{
    return BaseRoot(prefix) + postfix;
}

std::string PathInfo::GetPlatformFolderName()
{
    return GetPlatformFolderName(Engine::Device::Platform());
}

std::string PathInfo::GetPlatformFolderName(Engine::RuntimePlatform platform)
{
    switch (platform) {
    case Engine::RuntimePlatform::Android: return "AndroidBundles";
    case Engine::RuntimePlatform::IPhonePlayer: return "iOSBundles";
    case Engine::RuntimePlatform::Desktop: return "StandaloneLinuxBundles";
    }
    // Reached by a platform value outside the cases above.
    return "Bundles";
}

void PathInfo::ClearOtherCachedVersions(const std::string& bundle, const std::array<std::uint32_t, 4>& version)
{
    // The cache keeps one version of a name, so only a name whose kept version is another one
    // loses it.
    std::string name = Engine::BundleCache::NameFromUrl(bundle);
    // An address that yields no name, or a wanted version that is already cached, leaves the cache
    // as it is.
    if (name.empty() || Engine::BundleCache::IsCached(name, AssetBundles::LoadAssetBundle::VersionText(version)))
        return;
    Engine::BundleCache::Clear(name);
}

}  // namespace Qel

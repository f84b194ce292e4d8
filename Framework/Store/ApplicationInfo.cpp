#include "Framework/Store/ApplicationInfo.h"

#include <nlohmann/json.hpp>

#include "Engine/Device/Device.h"
#include "Engine/Network/WebRequest.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Folders.h"
#include "Engine/World/Resources.h"
#include "Engine/World/RunStatic.h"
#include "Framework/Store/ApplicationInfoLoader.h"
#include "Framework/Store/ConstSettings.h"
#include "Framework/Timing/NextFrameCall.h"
#include "Framework/Utils/EditorBridge.h"
#include "Framework/Utils/Utils.h"

namespace Qel::AppStore {

namespace {

Engine::RunStatic<std::shared_ptr<ApplicationInfo>> current;
Engine::RunStatic<std::shared_ptr<ApplicationInfoLoader>> loader;

std::string CachePath()
{
    return Engine::Folders::TemporaryCachePath() + "/" + ApplicationInfo::fileName + ".json";
}

template <class T>
void Take(const nlohmann::json& j, const char* key, T& out)
{
    if (auto it = j.find(key); it != j.end() && !it->is_null()) out = it->get<T>();
}

}  // namespace

ApplicationInfo ApplicationInfo::FromJson(const std::string& text)
{
    auto j = nlohmann::json::parse(text);
    if (!j.is_object()) throw std::runtime_error("the store record is not a JSON object");
    ApplicationInfo info;
    Take(j, "artworkUrl100", info.artworkUrl100);
    Take(j, "ipadScreenshotUrls", info.ipadScreenshotUrls);
    Take(j, "trackName", info.trackName);
    Take(j, "description", info.description);
    // The store's lookup gives the id as a number.
    if (auto it = j.find("trackId"); it != j.end())
        info.trackId = it->is_string() ? it->get<std::string>() : it->is_null() ? std::string() : it->dump();
    if (auto it = j.find("artistId"); it != j.end())
        info.artistId = it->is_string() ? it->get<std::string>() : it->is_null() ? std::string() : it->dump();
    Take(j, "version", info.version);
    Take(j, "bundleId", info.bundleId);
    Take(j, "updateDisabled", info.updateDisabled);
    return info;
}

std::string ApplicationInfo::ToJson() const
{
    nlohmann::ordered_json j;
    j["artworkUrl100"] = artworkUrl100;
    j["ipadScreenshotUrls"] = ipadScreenshotUrls;
    j["trackName"] = trackName;
    j["description"] = description;
    j["trackId"] = trackId;
    j["artistId"] = artistId;
    j["version"] = version;
    j["bundleId"] = bundleId;
    j["updateDisabled"] = updateDisabled;
    // The texts come from store pages: a byte that is not UTF-8 is replaced, so the record can always be kept.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

const ApplicationInfo* ApplicationInfo::GetCurrent()
{
    if (*current) return current->get();
    std::string path = CachePath();
    if (Engine::Files::Exists(path)) {
        try {
            current = std::make_shared<ApplicationInfo>(FromJson(Engine::Files::ReadText(path)));
            return current->get();
        } catch (...) {
            Utils::LogException(std::current_exception(), "Read AppStore Info from Cache");
        }
    }
    return GetCurrentFromResources(Engine::Device::Platform());
}

const ApplicationInfo* ApplicationInfo::GetCurrentFromResources(Engine::RuntimePlatform platform)
{
    const char* resource = platform == Engine::RuntimePlatform::Android        ? "AndroidAppStoreInfo"
                           : platform == Engine::RuntimePlatform::IPhonePlayer ? "iOSAppStoreInfo"
                                                                               : nullptr;
    if (!resource) return nullptr;
    auto text = Engine::Resources::TryLoad<Engine::TextAsset>(resource);
    if (!text || text->text.empty()) return nullptr;
    try {
        current = std::make_shared<ApplicationInfo>(FromJson(text->text));
        return current->get();
    } catch (...) {
        Utils::LogException(std::current_exception(), "Read AppStore Info from Resources");
        return nullptr;
    }
}

Engine::WebRequest* ApplicationInfo::UpdateCurrent(Callback callback, bool force)
{
    if (!callback) throw std::invalid_argument("UpdateCurrent needs a callback");
    if (!force && !*loader && !Utils::HasTimePassed(updateTimeStampPref, std::chrono::hours(24 * refreshDays), true)) {
        callback(GetCurrent());
        return nullptr;
    }
    if (*loader) {
        (*loader)->onLoaded.push_back(std::move(callback));
        return (*loader)->Operation();
    }
    auto platform = Engine::Device::Platform();
    // The desktop asks nobody, and without a store host there is nobody to ask: the record stays.
    bool android = platform == Engine::RuntimePlatform::Android;
    if (!Engine::Device::IsMobile() ||
        (android ? ApplicationInfoLoader::AndroidStoreRoot() : ApplicationInfoLoader::IosStoreRoot()).empty()) {
        callback(GetCurrent());
        return nullptr;
    }
    auto running = std::make_shared<ApplicationInfoLoader>(platform);
    running->onLoaded.push_back(std::move(callback));
    running->info.emplace().bundleId = ConstSettings::ApplicationBundle();
    running->onLoaded.emplace_back([](const ApplicationInfo* info) { OnRefreshed(info); });
    loader = running;
    std::string bundle = ConstSettings::ApplicationBundle();
    std::string url = platform == Engine::RuntimePlatform::Android
                          ? ApplicationInfoLoader::GetAndroidAppInfoURL(bundle, Languages::Language::English)
                          : ApplicationInfoLoader::GetiOSAppInfoURL(bundle, Languages::Language::English);
    return running->LoadAppInfo(url);
}

void ApplicationInfo::OnRefreshed(const ApplicationInfo* info)
{
    if (info) {
        current = std::make_shared<ApplicationInfo>(*info);
        if (!Utility::EditorBridge::isEditor) {
            try {
                Utils::SetCurrentTimeToPref(updateTimeStampPref);
                Engine::Files::WriteText(CachePath(), (*current)->ToJson());
            } catch (...) {
                Utils::LogException(std::current_exception(), "Save Curren Application info to cache");
            }
        }
    }
    // The loader is inside its request's completion: let it go on the next frame.
    std::shared_ptr<ApplicationInfoLoader> finished = std::move(*loader);
    loader = nullptr;
    NextFrameCall::Add([finished]() mutable { finished.reset(); });
}

}  // namespace Qel::AppStore

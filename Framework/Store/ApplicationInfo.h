#pragma once
// What the store says about this app: name, icon and screenshot links, description, store and
// developer ids, version and bundle id. A copy ships per platform as the text resources
// "AndroidAppStoreInfo" and "iOSAppStoreInfo"; a refresh reads the store's public pages and keeps
// the result as "AppStoreInfo.json" in the cache folder. The field names are those of the store's
// lookup answer and of the JSON files. Main thread only; nothing here throws.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Device/Device.h"

namespace Engine {
class WebRequest;
}

namespace Qel::AppStore {

class ApplicationInfoLoader;

class ApplicationInfo {
public:
    static constexpr const char* fileName = "AppStoreInfo";
    static constexpr const char* androidAccountIdPrefix = "store/apps/dev";
    static constexpr const char* updateTimeStampPref = "AppStoreInfoUpdateTime";
    static constexpr int refreshDays = 2;

    std::string artworkUrl100;
    std::vector<std::string> ipadScreenshotUrls;
    std::string trackName;
    std::string description;
    std::string trackId;
    std::string artistId;
    std::string version;
    std::string bundleId;
    bool updateDisabled = false;

    const std::string& name() const { return trackName; }
    const std::string& iconURL() const { return artworkUrl100; }
    const std::string& accountId() const { return artistId; }
    // The first screenshot, or empty.
    std::string imageURL() const { return ipadScreenshotUrls.empty() ? std::string() : ipadScreenshotUrls.front(); }
    // Leaves exactly this one screenshot.
    void SetImageURL(std::string url) { ipadScreenshotUrls = {std::move(url)}; }

    // Throws on malformed text; fields left out keep their defaults.
    static ApplicationInfo FromJson(const std::string& text);
    std::string ToJson() const;

    // The cached record, else the cache file, else the packaged one; null is retried next time.
    static const ApplicationInfo* GetCurrent();
    // The packaged record of a platform (none on the desktop); a parsed one becomes current.
    static const ApplicationInfo* GetCurrentFromResources(Engine::RuntimePlatform platform);

    using Callback = std::function<void(const ApplicationInfo*)>;
    // Refreshes from the store at most every two days unless forced; within that time the callback
    // gets the current record at once and null is returned. A call during a refresh shares it.
    static Engine::WebRequest* UpdateCurrent(Callback callback, bool force);

    bool operator==(const ApplicationInfo&) const = default;

private:
    friend class ApplicationInfoLoader;
    static void OnRefreshed(const ApplicationInfo* info);
};

}  // namespace Qel::AppStore

#pragma once
// One refresh of the store record in flight: it fetches the Android store's app page or the iOS
// store's lookup answer, reads the record out of it and tells every waiting caller, null on any
// failure. The page readers are public so that they can be checked against saved pages.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Device/Device.h"
#include "Framework/Startup/Language.h"
#include "Framework/Store/ApplicationInfo.h"

namespace Qel::AppStore {

class ApplicationInfoLoader {
public:
    static constexpr const char* userAgent =
        "Mozilla/5.0 (Windows; U; WindowsNT 5.1; en-US; rv1.8.1.6) Gecko/20070725 Firefox/2.0.0.6";
    static constexpr const char* pageDumpName = "LastPageAdContent.data";
    // Store hosts are device settings ("androidStoreRoot", "iosStoreRoot"); these stand otherwise.

    explicit ApplicationInfoLoader(Engine::RuntimePlatform platform);
    ~ApplicationInfoLoader();

    Engine::RuntimePlatform platform;
    std::vector<ApplicationInfo::Callback> onLoaded;
    std::optional<ApplicationInfo> info;

    // The running request; null once it has completed.
    Engine::WebRequest* Operation() const { return operation_.get(); }

    static std::string AndroidStoreRoot();
    static std::string IosStoreRoot();
    static std::string GetAndroidAppInfoURL(std::string_view appId, Languages::Language language);
    static std::string GetiOSAppInfoURL(std::string_view bundleId, Languages::Language language);
    static std::string GetiOSAppInfoURLByiTunesId(std::string_view storeId, Languages::Language language);
    // Android codes are languages, the others store countries.
    static std::string GetLanguageISO2(Languages::Language language, Engine::RuntimePlatform platform);

    Engine::WebRequest* LoadAppInfo(const std::string& url);

    // Null when the page does not have the app's icon (the page is then saved for inspection).
    std::optional<ApplicationInfo> ParseAndroidPage(std::string_view page);
    // Null when the answer holds no result or is malformed.
    static std::optional<ApplicationInfo> ParseiOSLookup(std::string_view answer);

private:
    void OnCompleted(const Engine::WebRequest& request);

    std::unique_ptr<Engine::WebRequest> operation_;
    // Requests are retired at the end of their completion, never inside it.
    std::vector<std::unique_ptr<Engine::WebRequest>> finished_;
};

}  // namespace Qel::AppStore

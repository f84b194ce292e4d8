#pragma once
// Reads a developer's store page and reports the first app listed on it: its package id on
// Android, its store id elsewhere, or null when the page cannot be had or holds no app. The page
// readers only look inside a window of the page and check every offset against its length.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Engine/Device/Device.h"

namespace Engine {
class WebRequest;
}

namespace Qel::AppStore {

class AccountInfo {
public:
    using Result = std::function<void(std::optional<std::string> appId)>;

    AccountInfo(Engine::RuntimePlatform platform, Result result);
    ~AccountInfo();
    AccountInfo(const AccountInfo&) = delete;
    AccountInfo& operator=(const AccountInfo&) = delete;

    // On Android the account id begins "store/apps/dev". A request already running is dropped.
    Engine::WebRequest* LoadMostImportantApp(std::string_view accountId);
    std::string AccountPageURL(std::string_view accountId) const;

    // Skips the page's first 190,000 and last 20,000 bytes.
    static std::optional<std::string> ParseAndroidPage(std::span<const std::uint8_t> page);
    // Skips the page's first 15,000 and last 85,000 bytes.
    static std::optional<std::string> ParseiOSPage(std::span<const std::uint8_t> page);

    Engine::RuntimePlatform platform;

private:
    void OnCompleted(const Engine::WebRequest& request);

    Result result;
    std::unique_ptr<Engine::WebRequest> operation;
};

}  // namespace Qel::AppStore

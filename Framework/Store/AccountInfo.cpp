#include "Framework/Store/AccountInfo.h"

#include "Engine/Core/Log.h"
#include "Engine/Device/Device.h"
#include "Engine/Network/WebRequest.h"
#include "Framework/Store/ApplicationInfoLoader.h"

namespace Qel::AppStore {

namespace {

// The part of the page from `skipStart` to `skipEnd` before its end; empty when the page is
// shorter than the two together.
std::string_view Window(std::span<const std::uint8_t> page, std::size_t skipStart, std::size_t skipEnd)
{
    if (page.size() <= skipStart + skipEnd) return {};
    return {reinterpret_cast<const char*>(page.data()) + skipStart, page.size() - skipStart - skipEnd};
}

// The text behind `marker` up to `end`, with the marker found after `from` and past the window's
// start; nothing when either is missing.
std::optional<std::size_t> Behind(std::string_view text, std::string_view marker, std::size_t from)
{
    if (from >= text.size()) return std::nullopt;
    auto at = text.find(marker, from);
    if (at == std::string_view::npos || at == 0) return std::nullopt;
    return at + marker.size();
}

std::optional<std::string> UpTo(std::string_view text, std::size_t from, std::string_view end)
{
    if (from >= text.size()) return std::nullopt;
    auto stop = text.find(end, from);
    if (stop == std::string_view::npos || stop == from) return std::nullopt;
    return std::string(text.substr(from, stop - from));
}

}  // namespace

AccountInfo::AccountInfo(Engine::RuntimePlatform platform_, Result result_)
    : platform(platform_), result(std::move(result_))
{
}

AccountInfo::~AccountInfo() = default;

std::string AccountInfo::AccountPageURL(std::string_view accountId) const
{
    if (platform == Engine::RuntimePlatform::Android)
        return ApplicationInfoLoader::AndroidStoreRoot() + std::string(accountId) + "&hl=en";
    std::string root = Engine::Device::Setting("iosStorePageRoot");
    while (!root.empty() && root.back() == '/') root.pop_back();
    return root + "/us/developer/id" + std::string(accountId);
}

Engine::WebRequest* AccountInfo::LoadMostImportantApp(std::string_view accountId)
{
    std::string root =
        Engine::Device::Setting(platform == Engine::RuntimePlatform::Android ? "androidStoreRoot" : "iosStorePageRoot");
    // Without a store host there is nobody to ask, and the desktop asks nobody.
    if (root.empty() || !Engine::Device::IsMobile()) {
        if (result) result(std::nullopt);
        return nullptr;
    }
    operation = std::make_unique<Engine::WebRequest>(AccountPageURL(accountId));
    operation->SetHeader("User-Agent", ApplicationInfoLoader::userAgent);
    operation->OnComplete([this](const Engine::WebRequest& request) { OnCompleted(request); });
    operation->Send();
    return operation.get();
}

void AccountInfo::OnCompleted(const Engine::WebRequest& request)
{
    // The request stays owned until the next load or this reader goes: it is inside its own callback.
    if (!request.IsSucceeded()) {
        Engine::Log::Warning("Load Account page error:{}", request.Error().empty()
                                                               ? "code " + std::to_string(request.ResponseCode())
                                                               : request.Error());
        if (result) result(std::nullopt);
        return;
    }
    auto found = platform == Engine::RuntimePlatform::Android ? ParseAndroidPage(request.Bytes())
                                                              : ParseiOSPage(request.Bytes());
    if (result) result(std::move(found));
}

std::optional<std::string> AccountInfo::ParseAndroidPage(std::span<const std::uint8_t> page)
{
    std::string_view text = Window(page, 190000, 20000);
    auto from = Behind(text, "<a href=\"/store/apps/details?id=", 0);
    if (!from) return std::nullopt;
    return UpTo(text, *from, "\"");
}

std::optional<std::string> AccountInfo::ParseiOSPage(std::span<const std::uint8_t> page)
{
    std::string_view text = Window(page, 15000, 85000);
    auto link = Behind(text, "/us/app/", 0);
    if (!link) return std::nullopt;
    auto from = Behind(text, "&quot;targetId&quot;:&quot;", *link);
    if (!from) return std::nullopt;
    return UpTo(text, *from, "&quot;");
}

}  // namespace Qel::AppStore

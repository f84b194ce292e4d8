#include "Framework/Store/ApplicationInfoLoader.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Network/WebRequest.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Folders.h"
#include "Framework/Utils/Utils.h"

namespace Qel::AppStore {

using Languages::Language;

namespace {

constexpr std::size_t wholePageLimit = 400000;
constexpr std::size_t longPageStart = 350000;
constexpr std::size_t descriptionLimit = 100;
constexpr std::size_t descriptionCut = 95;

// The store pages are read with one moving cursor; a marker counts only past the page's start.
struct Scanner {
    std::string_view page;
    std::size_t cursor = 0;

    std::size_t Find(std::string_view marker, std::size_t from) const
    {
        auto at = page.find(marker, from);
        return at == std::string_view::npos || at == 0 ? std::string_view::npos : at;
    }
    // The text from `from` to the next `end`; empty when `end` never comes.
    std::string_view UpTo(std::size_t from, std::string_view end) const
    {
        if (from > page.size()) return {};
        auto stop = page.find(end, from);
        if (stop == std::string_view::npos) return {};
        return page.substr(from, stop - from);
    }
};

// At most `bytes` bytes of `text`, ending before a character that would not fit whole: the pages
// are UTF-8, and a character cut in two would make the record unsavable.
std::string_view Utf8Prefix(std::string_view text, std::size_t bytes)
{
    if (text.size() <= bytes) return text;
    std::size_t end = bytes;
    // Back over the continuation bytes (10xxxxxx) of the character that the cut falls in.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace

ApplicationInfoLoader::ApplicationInfoLoader(Engine::RuntimePlatform platform_) : platform(platform_) {}
ApplicationInfoLoader::~ApplicationInfoLoader() = default;

std::string ApplicationInfoLoader::AndroidStoreRoot()
{
    return Engine::Device::Setting("androidStoreRoot");
}
std::string ApplicationInfoLoader::IosStoreRoot()
{
    return Engine::Device::Setting("iosStoreRoot");
}

std::string ApplicationInfoLoader::GetAndroidAppInfoURL(std::string_view appId, Language language)
{
    return AndroidStoreRoot() + "store/apps/details?id=" + std::string(appId) +
           "&hl=" + GetLanguageISO2(language, Engine::RuntimePlatform::Android);
}

std::string ApplicationInfoLoader::GetiOSAppInfoURL(std::string_view bundleId, Language language)
{
    return IosStoreRoot() + GetLanguageISO2(language, Engine::RuntimePlatform::IPhonePlayer) +
           "/lookup?bundleId=" + std::string(bundleId);
}

std::string ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(std::string_view storeId, Language language)
{
    return IosStoreRoot() + GetLanguageISO2(language, Engine::RuntimePlatform::IPhonePlayer) +
           "/lookup?id=" + std::string(storeId);
}

std::string ApplicationInfoLoader::GetLanguageISO2(Language language, Engine::RuntimePlatform platform)
{
    struct Code {
        Language language;
        const char* android;
        const char* ios;
    };
    static constexpr Code codes[] = {
        {Language::Arabic, "ar", "bh"},    {Language::Chinese, "zh", "hk"},  {Language::Czech, "cs", "cz"},
        {Language::Danish, "da", "dk"},    {Language::Dutch, "nl", "nl"},    {Language::Finnish, "fi", "fi"},
        {Language::French, "fr", "fr"},    {Language::German, "de", "de"},   {Language::Greek, "el", "gr"},
        {Language::Italian, "it", "it"},   {Language::Japanese, "ja", "jp"}, {Language::Korean, "ko", "kr"},
        {Language::Norwegian, "no", "no"}, {Language::Polish, "pl", "pl"},   {Language::Portuguese, "pt", "pt"},
        {Language::Romanian, "ro", "ro"},  {Language::Russian, "ru", "ru"},  {Language::Spanish, "es", "es"},
        {Language::Swedish, "sv", "se"},   {Language::Thai, "th", "th"},     {Language::Turkish, "tr", "tr"},
    };
    bool android = platform == Engine::RuntimePlatform::Android;
    for (const auto& c : codes)
        if (c.language == language) return android ? c.android : c.ios;
    return android ? "en" : "us";
}

Engine::WebRequest* ApplicationInfoLoader::LoadAppInfo(const std::string& url)
{
    if (operation_) finished_.push_back(std::move(operation_));
    operation_ = std::make_unique<Engine::WebRequest>(url);
    operation_->SetHeader("User-Agent", userAgent);
    operation_->OnComplete([this](const Engine::WebRequest& request) { OnCompleted(request); });
    operation_->Send();
    return operation_.get();
}

void ApplicationInfoLoader::OnCompleted(const Engine::WebRequest& request)
{
    std::optional<ApplicationInfo> result;
    if (!request.IsSucceeded()) {
        Engine::Log::Warning("Load Application Page error:{}", request.Error());
    } else if (request.Bytes().empty()) {
        Engine::Log::Error("Application info loaded empty data");
    } else {
        std::string_view body(reinterpret_cast<const char*>(request.Bytes().data()), request.Bytes().size());
        result = platform == Engine::RuntimePlatform::Android ? ParseAndroidPage(body) : ParseiOSLookup(body);
        info = result;
    }
    // A callback may start another refresh; call the ones waiting now, once each.
    auto callbacks = std::move(onLoaded);
    onLoaded.clear();
    finished_.push_back(std::move(operation_));
    for (auto& callback : callbacks) {
        try {
            callback(result ? &*result : nullptr);
        } catch (...) {
            Utils::LogException(std::current_exception(), "Application info callback");
        }
    }
}

std::optional<ApplicationInfo> ApplicationInfoLoader::ParseiOSLookup(std::string_view answer)
{
    try {
        auto j = nlohmann::json::parse(answer);
        auto results = j.find("results");
        if (results == j.end() || !results->is_array() || results->empty()) {
            Engine::Log::Error("AppiOSLookup is empty");
            return std::nullopt;
        }
        ApplicationInfo info = ApplicationInfo::FromJson(results->front().dump());
        info.updateDisabled = false;
        return info;
    } catch (...) {
        Utils::LogException(std::current_exception(), "Parse iOS lookup");
        return std::nullopt;
    }
}

std::optional<ApplicationInfo> ApplicationInfoLoader::ParseAndroidPage(std::string_view page)
{
    if (page.size() > wholePageLimit) page = page.substr(longPageStart);
    if (!info) info = ApplicationInfo{};
    ApplicationInfo& record = *info;
    Scanner s{page};

    // The icon is the first picture link of the right size.
    const std::string_view iconMarker = "<img src=\"";
    bool icon = false;
    for (auto at = s.Find(iconMarker, s.cursor); at != std::string_view::npos; at = s.Find(iconMarker, s.cursor)) {
        s.cursor = at + iconMarker.size();
        auto link = s.UpTo(s.cursor, "\"");
        if (link.find("=w240") != std::string_view::npos) {
            record.artworkUrl100 = std::string(link);
            icon = true;
            break;
        }
    }
    if (!icon) {
        Engine::Log::Warning("Parse wrong Applciation page");
        try {
            Engine::Files::WriteText(Engine::Folders::TemporaryCachePath() + "/" + pageDumpName, page);
        } catch (...) {
            Utils::LogException(std::current_exception(), "Save application page");
        }
        info.reset();
        return std::nullopt;
    }

    const std::string_view nameMarker = "itemprop=\"name\">";
    if (auto at = s.Find(nameMarker, s.cursor); at != std::string_view::npos) {
        auto open = page.find('>', at + nameMarker.size() - 1);
        if (open != std::string_view::npos) {
            record.trackName = Utils::UnencodeHtml(s.UpTo(open + 1, "<"));
            s.cursor = open + 1;
        }
    }
    const std::string_view developerMarker = "href=\"/store/apps/dev";
    if (auto at = s.Find(developerMarker, s.cursor); at != std::string_view::npos) {
        s.cursor = at + developerMarker.size();
        record.artistId = std::string(ApplicationInfo::androidAccountIdPrefix) + std::string(s.UpTo(s.cursor, "\""));
    }
    if (auto at = s.Find("data-screenshot-item-index=", s.cursor); at != std::string_view::npos) {
        const std::string_view srcset = "srcset=\"";
        if (auto src = s.Find(srcset, at); src != std::string_view::npos) {
            s.cursor = src + srcset.size();
            auto stop = page.find_first_of(" \"", s.cursor);
            if (stop != std::string_view::npos) record.SetImageURL(std::string(page.substr(s.cursor, stop - s.cursor)));
        }
    }
    if (auto at = s.Find("<meta itemprop=\"description\" ", s.cursor); at != std::string_view::npos) {
        const std::string_view content = "content=\"";
        if (auto c = s.Find(content, at); c != std::string_view::npos) {
            s.cursor = c + content.size();
            std::string text(s.UpTo(s.cursor, "\">"));
            if (text.size() > descriptionLimit) text = std::string(Utf8Prefix(text, descriptionCut)) + "...";
            record.description = std::move(text);
        }
    }
    if (auto at = s.Find(">Current Version<", s.cursor); at != std::string_view::npos) {
        // The major number is taken to be one digit.
        if (auto dot = s.Find(".", at); dot != std::string_view::npos && dot > 0)
            record.version = std::string(s.UpTo(dot - 1, "<"));
    }
    return record;
}

}  // namespace Qel::AppStore

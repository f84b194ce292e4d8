/*
 * Load runs as a coroutine and picks the source from the identifier. One that is not a valid URL
 * is read from the content resources, while a URL is tried in its cache file first and then
 * requested over the network. Content from each source goes through Parse, and the outcome goes to
 * Answer. The cache file is written only after a download has parsed, so a table that cannot be
 * read is not stored.
 */
#include "Framework/Localization/LoadableLangText.h"

#include <fmt/format.h>

#include "Engine/Network/BundleCache.h"
#include "Engine/Network/WebRequest.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Folders.h"
#include "Engine/World/Resources.h"
#include "Engine/World/Time.h"
#include "Framework/Debug/CatchedException.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Framework/Localization/LocalizationText.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Startup/QelSettingsData.h"
#include "Framework/Utils/EnumNames.h"

namespace Qel::Localization {

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone,
                                   Languages::Language targetLang)
    : LoadableObject(path.PathResource(targetLang, true, false))
{
    if (format == TextFormat::none || format == TextFormat::Obsolete) {
        Utility::QelDebugExtensions::Error(
            QelDebug::Localization, fmt::format("LoadableLangText are not supported text format {}", EnumName(format)));
        // Returning here leaves the member format at none for both refused formats, so Load needs
        // to test for that one value only.
        return;
    }
    this->format = format;
    this->onDone = std::move(onDone);
    this->targetLang = targetLang;
}

float LoadableLangText::progress() const
{
    float t = Engine::Time::TimeSinceStart();
    // The cast truncates toward zero, so a time of 12.75 gives 0.75. A negative time would give a
    // negative fraction, which the next line turns into 0.
    float fraction = t - static_cast<float>(static_cast<long long>(t));
    return fraction < 0 ? 0.f : (fraction > 1 ? 1.f : fraction);
}

Engine::Routine LoadableLangText::GetInstruction()
{
    // Load takes the shared pointer by value, so the coroutine keeps the loader alive until it
    // finishes, even if nobody else holds it. shared_from_this needs an object that a shared_ptr
    // already owns.
    return Load(std::static_pointer_cast<LoadableLangText>(shared_from_this()));
}

std::string LoadableLangText::GetCachePath(const std::string& url)
{
    // Only a plain name may become a file name, so that no address can write outside the folder.
    std::string name = Engine::BundleCache::NameFromUrl(url);
    // An empty path tells Load to work without a cache.
    if (name.empty()) return {};
    std::string folder = Engine::Folders::TemporaryCachePath() + cacheFolder;
    try {
        if (!Engine::Files::Exists(folder)) Engine::Files::CreateFolder(folder);
    } catch (...) {
        CatchedException::LogCurrent("LoadableLangText");
        return {};
    }
    // The version is part of the file name, so a new version looks for a new file: the name "menu"
    // with version "1.2" gives "/CachedText/menu1.2.t" under the temporary folder.
    return folder + name + std::string(QelSettingsData::AppVersion()) + ".t";
}

// Lets a TextTableError pass through, so each call in Load stands in its own try block.
bool LoadableLangText::Parse(const std::string& content, std::shared_ptr<LocalizationText>& result) const
{
    return LocalizationText::TryParse(content, format, result, EnumName(targetLang));
}

void LoadableLangText::Answer(std::shared_ptr<LocalizationText> result, bool successfully)
{
    if (answered || !onDone) return;
    // Set before the callback runs, so a callback that leads back here cannot be answered a second
    // time.
    answered = true;
    onDone(std::move(result), successfully, targetLang);
}

Engine::Routine LoadableLangText::Load(std::shared_ptr<LoadableLangText> self)
{
    if (self->format == TextFormat::none) { co_return; }
    if (!self->IsValidURL()) {
        std::shared_ptr<LocalizationText> result;
        bool ok = false;
        // An exception must not leave the coroutine here, because then the callback would never
        // hear of the failure. A missing asset is no exception: it leaves ok false and is answered
        // the same way.
        try {
            if (auto asset = Engine::Resources::TryLoad<Engine::TextAsset>(self->identifierValue))
                ok = self->Parse(asset->text, result);
        } catch (...) {
            CatchedException::LogCurrent("LoadableLangText: could not read resources " + self->identifierValue + "\n");
            ok = false;
        }
        self->Answer(ok ? result : nullptr, ok);
        co_return;
    }

    std::string cachedPath = GetCachePath(self->identifierValue);
    if (!cachedPath.empty() && Engine::Files::Exists(cachedPath)) {
        std::string cached;
        try {
            cached = Engine::Files::ReadText(cachedPath);
        } catch (...) {
            // A failed read leaves the text empty, which counts below as an unusable cache file.
            CatchedException::LogCurrent("LoadableLangText: Read cache error:");
        }
        std::shared_ptr<LocalizationText> result;
        bool ok = false;
        try {
            ok = !cached.empty() && self->Parse(cached, result);
        } catch (...) {
            CatchedException::LogCurrent("LoadableLangText: Read cache error:");
        }
        // A usable cache file ends the load without any request, so a table changed on the server
        // is not noticed while this file exists.
        if (ok) {
            self->Answer(result, true);
            co_return;
        }
        // Removes the unusable file so that the next load does not stumble over it. If the removal
        // fails too, the download still goes ahead.
        try {
            Engine::Files::Delete(cachedPath);
        } catch (...) {
            CatchedException::LogCurrent("LoadableLangText: Delete cache error:");
        }
    }

    // The extension is added for the request only; the cache file name comes from the bare
    // identifier.
    auto request =
        std::make_unique<Engine::WebRequest>(self->identifierValue + LocalizationManager::FileExtension(self->format));
    // A transition waits for this table, so a server that stops answering must not hold it for good.
    request->SetTimeout(static_cast<float>(QelSettings::Settings().asset_bundle_request_timeout));
    request->Send();
    while (!request->IsDone()) co_await Engine::NextFrame();

    std::shared_ptr<LocalizationText> result;
    bool ok = false;
    // A successful request with an empty body counts as a failure and is logged as "empty answer"
    // when the request has no error text.
    if (request->IsSucceeded() && !request->Text().empty()) {
        try {
            ok = self->Parse(request->Text(), result);
        } catch (...) {
            CatchedException::LogCurrent("LoadableLangText: the downloaded table cannot be read:");
        }
    } else {
        Utility::QelDebugExtensions::Warning(
            QelDebug::Localization,
            fmt::format("LoadableLangText: {} gave no table: {} (code {})", request->Url(),
                        request->Error().empty() ? "empty answer" : request->Error(), request->ResponseCode()));
    }
    self->Answer(ok ? result : nullptr, ok);
    // The answer goes out before the file is written, and the write waits a frame, so the table is
    // usable without waiting for the disk.
    co_await Engine::NextFrame();
    if (ok) {
        try {
            // Throwing sends a missing cache path through the same log as a failed write. Neither
            // changes the answer already given.
            if (cachedPath.empty()) throw Engine::FileError("no cache file for " + request->Url());
            Engine::Files::WriteText(cachedPath, request->Text());
        } catch (...) {
            CatchedException::LogCurrent("LoadableLangText: Write cache error:");
        }
    }
    // The request has to live until this point, because its text is what the cache file receives.
    request.reset();
}

}  // namespace Qel::Localization

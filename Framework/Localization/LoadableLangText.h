#pragma once
// Fetches the text table of one language: from the content resources, or from the content server
// over https with a cache file that lasts for the application's version. It answers its callback
// at most once; a table that cannot be had is reported as a failure, never as an empty success.

#include <memory>
#include <string>

#include "Engine/World/Routine.h"
#include "Framework/Events/Delegate.h"
#include "Framework/Startup/Language.h"
#include "Framework/Startup/PathInfo.h"
#include "Framework/Startup/TextFormat.h"

namespace Qel::Localization {

class LocalizationText;

class LoadableLangText : public std::enable_shared_from_this<LoadableLangText> {
public:
    static constexpr const char* cacheFolder = "/CachedText/";

    using LoadResult =
        Delegate<void(std::shared_ptr<LocalizationText> result, bool successfully, Languages::Language lang)>;

    // The identifier is the path's resource path for the language. A format that cannot be loaded
    // (none, or the comma-separated one) is an error: the loader then completes without answering.
    LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Languages::Language targetLang);

    const std::string& Identifier() const { return identifier; }
    bool IsDone() const { return isDone; }
    // Rises from 0 to 1 every second of game time: the loader has no real progress to report.
    float Progress() const;
    // An absolute, well-formed https address.
    bool IsValidURL() const;

    // Runs the loading routine for the run; the loader keeps itself alive until it ends.
    void Start();
    Engine::Routine GetInstruction();

    // The cache file of a table address; empty when the address has no plain file name or the
    // cache folder cannot be made.
    static std::string GetCachePath(const std::string& url);

private:
    static Engine::Routine Load(std::shared_ptr<LoadableLangText> self);
    bool Parse(const std::string& content, std::shared_ptr<LocalizationText>& result) const;
    void Answer(std::shared_ptr<LocalizationText> result, bool successfully);

    std::string identifier;
    TextFormat format = TextFormat::none;
    Languages::Language targetLang = Languages::Language::None;
    LoadResult onDone;
    bool isDone = false;
    bool answered = false;
};

}  // namespace Qel::Localization

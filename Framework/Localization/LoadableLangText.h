#pragma once
// Fetches the text table of one language: from the content resources, or from the content server
// over https with a cache file that lasts for the application's version. It answers its callback
// at most once; a table that cannot be had is reported as a failure, never as an empty success.
// It is a loadable item, so the next scene transition can wait for it. Made with make_shared.

#include <memory>
#include <string>

#include "Framework/Events/Delegate.h"
#include "Framework/Scenes/LoadableObject.h"
#include "Framework/Startup/Language.h"
#include "Framework/Startup/PathInfo.h"
#include "Framework/Startup/TextFormat.h"

namespace Qel::Localization {

class LocalizationText;

class LoadableLangText : public LoadableObject {
public:
    static constexpr const char* cacheFolder = "/CachedText/";

    using LoadResult =
        Delegate<void(std::shared_ptr<LocalizationText> result, bool successfully, Languages::Language lang)>;

    // The identifier is the path's resource path for the language. A format that cannot be loaded
    // (none, or the comma-separated one) is an error: the loader then completes without answering.
    LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Languages::Language targetLang);

    // Rises from 0 to 1 every second of game time: the loader has no real progress to report.
    float progress() const override;

    // The cache file of a table address; empty when the address has no plain file name or the
    // cache folder cannot be made.
    static std::string GetCachePath(const std::string& url);

protected:
    Engine::Routine GetInstruction() override;

private:
    static Engine::Routine Load(std::shared_ptr<LoadableLangText> self);
    bool Parse(const std::string& content, std::shared_ptr<LocalizationText>& result) const;
    void Answer(std::shared_ptr<LocalizationText> result, bool successfully);

    TextFormat format = TextFormat::none;
    Languages::Language targetLang = Languages::Language::None;
    LoadResult onDone;
    bool answered = false;
};

}  // namespace Qel::Localization

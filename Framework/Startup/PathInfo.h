#pragma once
// Where a family of per-language files lives: a root and what follows the language part. The
// root "main" stands for the settings' storage root, an empty root means the path has none, and
// any other root is itself the place. A root ends with its own "/": paths append to it directly.

#include <array>
#include <cstdint>
#include <string>

#include "Framework/Startup/Language.h"

namespace Engine {
enum class RuntimePlatform;
}

namespace Qel {

struct PathInfo {
    static constexpr const char* mainPrefix = "main";

    std::string prefix;
    std::string postfix;

    // A path under the storage root, or (unique) with no root at all.
    static PathInfo Make(std::string postfix, bool unique) { return {unique ? "" : mainPrefix, std::move(postfix)}; }

    bool IsUnique() const { return prefix != mainPrefix; }
    void SetUnique(bool unique) { prefix = unique ? "" : mainPrefix; }

    // Empty for a language that ships inside the application (when allowed), else the storage
    // root for "main", else the prefix itself.
    std::string GetRoot(Languages::Language lang, bool allowLocalLang) const;
    bool IsHttps(Languages::Language lang, bool allowLocalLang) const;
    bool IsLocal(Languages::Language lang, bool allowLocalLang) const { return !IsHttps(lang, allowLocalLang); }

    // The download address for a language: under the root with the platform and version folders,
    // or under the streaming assets folder when there is no root.
    std::string Path(Languages::Language lang) const;
    std::string Path(Languages::Language lang, const std::string& localRoot, const std::string& platform,
                     const std::string& version, bool allowLocalLang) const;
    // The resource path of a language's file: the root (only its last folder for a language that
    // ships inside the application, or when forced), the language in lower case, the postfix.
    std::string PathResource(Languages::Language lang, bool allowLocalLang, bool forceLocal) const;
    std::string ToString() const;

    // The content server's folder for this platform's bundles, such as "AndroidBundles".
    static std::string GetPlatformFolderName();
    static std::string GetPlatformFolderName(Engine::RuntimePlatform platform);

    // Removes from the bundle cache every version of the file named by the address's last part,
    // except `version`.
    static void ClearOtherCachedVersions(const std::string& bundle, const std::array<std::uint32_t, 4>& version);

    bool operator==(const PathInfo&) const = default;
};

}  // namespace Qel

template <>
struct std::hash<Qel::PathInfo> {
    std::size_t operator()(const Qel::PathInfo& p) const noexcept
    {
        std::size_t h = std::hash<std::string>{}(p.prefix);
        return h ^ (std::hash<std::string>{}(p.postfix) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
    }
};

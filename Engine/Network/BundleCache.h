#pragma once
// Downloaded content bundles kept in the temporary cache folder by name and version: one version of
// a name at a time, the one stored last. Names and versions are plain words (letters, digits, dot,
// dash, underscore) so that neither they nor anything inside a bundle can reach outside the cache.

#include "Engine/Network/Bundle.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class BundleCache {
public:
    // Letters, digits, '.', '-' and '_', at most 100 of them, not starting with a dot.
    static bool IsSafeName(std::string_view name);
    // The last part of the address's path, without query or fragment; empty when it is not a safe name.
    static std::string NameFromUrl(std::string_view url);

    static bool IsCached(std::string_view name, std::string_view version);
    // Checks the bytes as a bundle, keeps them under the name and version, and removes every other
    // version of the name. False, after a warning, when the bundle or a name is refused.
    static bool Store(std::string_view name, std::string_view version, std::span<const std::uint8_t> bytes);
    static std::optional<Bundle> Open(std::string_view name, std::string_view version);
    // Every version of one name.
    static void Clear(std::string_view name);
    static void ClearAll();
    static std::string Folder();
};

}  // namespace Engine

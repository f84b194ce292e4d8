#pragma once
// The content server's index of its bundles: every bundle name, in the server's order, with the
// 128-bit version it is cached under. It travels as the JSON entry "AssetBundleManifest" inside a
// bundle of its own (the document form is in Docs/Content.md).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Bundle;

class BundleManifest {
public:
    using Hash = std::array<std::uint32_t, 4>;
    static constexpr const char* entryName = "AssetBundleManifest";

    // Nothing, with the reason in `error`, for a document that is not a manifest.
    static std::optional<BundleManifest> Parse(std::string_view json, std::string* error = nullptr);
    static std::optional<BundleManifest> FromBundle(const Bundle& bundle, std::string* error = nullptr);

    const std::vector<std::string>& GetAllAssetBundles() const { return names; }
    // Nothing for a name the manifest does not list.
    std::optional<Hash> GetAssetBundleHash(std::string_view name) const;

    // 32 hexadecimal digits, the four parts in order; nothing for any other text.
    static std::optional<Hash> ParseHash(std::string_view text);

private:
    std::vector<std::string> names;
    std::vector<Hash> hashes;
};

}  // namespace Engine

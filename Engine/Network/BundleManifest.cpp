/*
 * Turns manifest JSON into two parallel lists, names and hashes, and looks a hash up by name. Text
 * enters through Parse directly or through FromBundle, which reads the manifest entry out of a
 * bundle and passes it on; ParseHash converts the hash of each entry. One bad entry refuses the
 * whole document, so a partly filled manifest is not handed out.
 */
#include "Engine/Network/BundleManifest.h"

#include <nlohmann/json.hpp>

#include "Engine/Network/Bundle.h"

namespace Engine {

std::optional<BundleManifest::Hash> BundleManifest::ParseHash(std::string_view text)
{
    // The exact length keeps i / 8 within 0 to 3, the four parts of the hash.
    if (text.size() != 32) return std::nullopt;
    Hash hash{};
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        std::uint32_t digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        else
            return std::nullopt;
        // Eight digits fill one part, the earliest in its highest bits: a text starting "0000001f"
        // gives hash[0] = (1 << 4) | 15 = 31.
        hash[i / 8] = (hash[i / 8] << 4) | digit;
    }
    return hash;
}

std::optional<BundleManifest> BundleManifest::Parse(std::string_view json, std::string* error)
{
    auto fail = [error](std::string why) -> std::optional<BundleManifest> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // With exceptions switched off, malformed text yields a discarded value instead of a throw.
    nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded()) return fail("the manifest is not JSON");
    if (!document.is_object() || !document.contains("bundles") || !document["bundles"].is_array())
        return fail("the manifest has no \"bundles\" list");
    BundleManifest manifest;
    for (const auto& entry : document["bundles"]) {
        // contains must come before []: reading an absent key of a const object is undefined.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("hash") ||
            !entry["hash"].is_string())
            return fail(R"(a manifest entry lacks its "name" or "hash")");
        auto hash = ParseHash(entry["hash"].get<std::string>());
        if (!hash) return fail("the hash of " + entry["name"].get<std::string>() + " is not 32 hexadecimal digits");
        // Both lists grow together, so one index serves both.
        manifest.names.push_back(entry["name"].get<std::string>());
        manifest.hashes.push_back(*hash);
    }
    return manifest;
}

std::optional<BundleManifest> BundleManifest::FromBundle(const Bundle& bundle, std::string* error)
{
    auto text = bundle.ReadText(entryName);
    if (!text) {
        if (error) *error = bundle.Path() + " holds no " + entryName;
        return std::nullopt;
    }
    return Parse(*text, error);
}

std::optional<BundleManifest::Hash> BundleManifest::GetAssetBundleHash(std::string_view name) const
{
    // A name listed twice yields its first hash.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return hashes[i];
    return std::nullopt;
}

}  // namespace Engine

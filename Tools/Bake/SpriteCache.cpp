/*
 * Keeps the sprites of each SVG file as two files in the cache directory: a JSON description and
 * one zlib block with the pixels of all its sprites back to back. Store hashes the compressed
 * block into the description, and Find returns sprites when the format, the input hash and that
 * block hash all agree. The group stamp is a small text file in the same directory. Write failures
 * are dropped without a report, since an absent entry simply reads as a miss.
 */
#include "Tools/Bake/SpriteCache.h"

#include <fmt/format.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace Bake {

namespace fs = std::filesystem;

namespace {

// Raise this when the JSON fields or the pixel layout change, so that Find turns down entries
// written in the earlier form.
constexpr int CacheFormat = 1;

std::optional<std::string> ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// If opening or writing fails, it returns before the rename and the earlier file stays in place.
void WriteFileAtomically(const fs::path& path, std::string_view bytes)
{
    const fs::path temporary = path.string() + ".tmp";
    {
        // The inner scope closes the stream, which flushes it, before the file is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return;
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
}

std::string HexOf(std::uint64_t value)
{
    return fmt::format("{:016x}", value);
}

}  // namespace

std::uint64_t HashBytes(std::string_view bytes, std::uint64_t seed)
{
    std::uint64_t hash = seed;
    // Unsigned, because a signed char above 127 would spread its sign over the upper bits of the
    // hash. Passing an earlier result as the seed continues that hash over more bytes.
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

SpriteCache::SpriteCache(std::string directory) : directory(std::move(directory))
{
    std::error_code ec;
    // The parameter of the same name has been moved from, so `this->` is needed to reach the
    // member.
    fs::create_directories(this->directory, ec);
}

std::optional<std::vector<RenderedSprite>> SpriteCache::Find(const std::string& file, std::uint64_t hash) const
{
    const auto meta = ReadFile(fs::path(directory) / (file + ".json"));
    const auto packed = ReadFile(fs::path(directory) / (file + ".pixels"));
    if (!meta || !packed) return std::nullopt;
    const nlohmann::json root = nlohmann::json::parse(*meta, nullptr, false);
    // The block hash ties the two files together: if a bake stopped between writing them, new
    // pixels lie beside an old description and the entry is a miss.
    if (root.is_discarded() || root.value("format", 0) != CacheFormat || root.value("hash", "") != HexOf(hash) ||
        root.value("pixelsHash", "") != HexOf(HashBytes(*packed)))
        return std::nullopt;
    try {
        std::vector<RenderedSprite> sprites;
        std::size_t total = 0;
        for (const auto& s : root.at("sprites")) {
            RenderedSprite sprite;
            sprite.name = s.at("name").get<std::string>();
            sprite.source = file;
            sprite.image = Image(s.at("w").get<int>(), s.at("h").get<int>());
            sprite.pivotX = s.at("pivotX").get<double>();
            sprite.pivotY = s.at("pivotY").get<double>();
            sprite.docX = s.at("docX").get<double>();
            sprite.docY = s.at("docY").get<double>();
            sprite.pixelsPerUnit = s.at("ppu").get<double>();
            sprite.border = s.at("border").get<std::array<int, 4>>();
            total += sprite.image.rgba.size();
            sprites.push_back(std::move(sprite));
        }
        std::vector<std::uint8_t> pixels(total);
        auto length = static_cast<uLongf>(total);
        // `length` goes in as the room available and comes out as the bytes produced, so a block
        // that inflates to less than the described sizes is caught by the second test.
        if (uncompress(pixels.data(), &length, reinterpret_cast<const Bytef*>(packed->data()),
                       static_cast<uLong>(packed->size())) != Z_OK ||
            length != total)
            return std::nullopt;
        // No offsets are stored; the order of the JSON array gives them. After a 2 by 2 sprite of
        // 16 bytes, the next one starts at 16.
        std::size_t at = 0;
        for (RenderedSprite& sprite : sprites) {
            std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(at), sprite.image.rgba.size(),
                        sprite.image.rgba.begin());
            at += sprite.image.rgba.size();
        }
        return sprites;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

void SpriteCache::Store(const std::string& file, std::uint64_t hash, const std::vector<RenderedSprite>& sprites) const
{
    nlohmann::json root;
    root["format"] = CacheFormat;
    root["hash"] = HexOf(hash);
    root["sprites"] = nlohmann::json::array();
    std::vector<std::uint8_t> pixels;
    for (const RenderedSprite& s : sprites) {
        root["sprites"].push_back({{"name", s.name},
                                   {"w", s.image.width},
                                   {"h", s.image.height},
                                   {"pivotX", s.pivotX},
                                   {"pivotY", s.pivotY},
                                   {"docX", s.docX},
                                   {"docY", s.docY},
                                   {"ppu", s.pixelsPerUnit},
                                   {"border", s.border}});
        // Appended in the same order as the JSON entries, which Find relies on to split the block.
        pixels.insert(pixels.end(), s.image.rgba.begin(), s.image.rgba.end());
    }
    uLongf length = compressBound(static_cast<uLong>(pixels.size()));
    std::string packed(length, '\0');
    // The fastest level: the cache is read back on the next bake, never shipped.
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &length, pixels.data(), static_cast<uLong>(pixels.size()),
                  Z_BEST_SPEED) != Z_OK)
        return;
    // compressBound gave the worst case; the string is cut to the real size before hashing,
    // because Find hashes the file as it was read.
    packed.resize(length);
    root["pixelsHash"] = HexOf(HashBytes(packed));
    // Pixels first: an entry whose pixels are missing or stale is never matched by its hash.
    WriteFileAtomically(fs::path(directory) / (file + ".pixels"), packed);
    WriteFileAtomically(fs::path(directory) / (file + ".json"), root.dump());
}

void SpriteCache::Prune(const std::vector<std::string>& files) const
{
    const std::set<std::string> kept(files.begin(), files.end());
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(directory, ec)) {
        const fs::path& path = entry.path();
        // Leaves group.stamp alone, which belongs to no single file.
        if (path.extension() != ".json" && path.extension() != ".pixels") continue;
        // stem() strips just the last extension, so tree.svg.json yields tree.svg, the name Store
        // was given.
        if (!kept.contains(path.stem().string())) fs::remove(path, ec);
    }
}

std::optional<std::uint64_t> SpriteCache::GroupStamp() const
{
    const auto text = ReadFile(fs::path(directory) / "group.stamp");
    if (!text) return std::nullopt;
    try {
        // Text that is no hexadecimal number, or too large a one, throws and counts as no stamp.
        return std::stoull(*text, nullptr, 16);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void SpriteCache::SetGroupStamp(std::uint64_t stamp) const
{
    WriteFileAtomically(fs::path(directory) / "group.stamp", HexOf(stamp));
}

}  // namespace Bake

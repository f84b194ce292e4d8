#include "Tools/Bake/GroupBaker.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Tools/Bake/AtlasIndex.h"
#include "Tools/Bake/Diagnostics.h"
#include "Tools/Bake/PngFile.h"
#include "Tools/Bake/RectPacker.h"
#include "Tools/Bake/SpriteCache.h"
#include "Tools/Bake/SvgDocument.h"
#include "Tools/Bake/SvgRasterizer.h"

namespace Bake {

namespace fs = std::filesystem;

namespace {

// Raised whenever the output or the cache would come out differently for the same input.
constexpr std::string_view BakerVersion = "acorn-bake 4";
// Raised whenever the same sprites would be laid out differently on their pages; the sprites drawn
// from the art stay cached.
constexpr std::string_view PackerVersion = "acorn-pack 2";

std::optional<std::string> ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The group's bake.json: {"scale": N, "pagePerSprite": B, "pagePerFile": B or [files]}. Anything
// else in it is a mistake worth hearing about.
struct GroupSettings {
    double scale = 1;
    // Each sprite on a page of its own, for a group of alternatives of which one is shown at a
    // time (the logo in each language): drawing one then reads no other.
    bool pagePerSprite = false;
    // Each file's sprites on pages of their own, for a group of figures of which a scene shows a
    // few: drawing one reads the pages of its file alone. Or only the files named, for the large
    // pictures of a group that most scenes do not show (the interface's panels).
    bool pagePerFile = false;
    std::set<std::string> filesApart;

    bool Apart(const std::string& file) const { return pagePerFile || filesApart.contains(file); }
};

bool IsListOfNames(const nlohmann::json& value)
{
    return value.is_array() && std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_string(); });
}

std::optional<GroupSettings> ReadGroupSettings(const fs::path& path, const std::string& text, Diagnostics& diagnostics)
{
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        diagnostics.Error(path.string(), 0, "not a JSON object");
        return std::nullopt;
    }
    GroupSettings settings;
    for (const auto& [key, value] : root.items()) {
        if (key == "scale" && value.is_number() && value.get<double>() > 0 && value.get<double>() <= 8) {
            settings.scale = value.get<double>();
        } else if (key == "pagePerSprite" && value.is_boolean()) {
            settings.pagePerSprite = value.get<bool>();
        } else if (key == "pagePerFile" && value.is_boolean()) {
            settings.pagePerFile = value.get<bool>();
        } else if (key == "pagePerFile" && IsListOfNames(value)) {
            for (const auto& file : value) settings.filesApart.insert(file.get<std::string>());
        } else {
            diagnostics.Error(path.string(), 0,
                              fmt::format("unknown or bad setting '{}': only \"scale\" (above 0, at most 8), "
                                          "\"pagePerSprite\" (true or false) and \"pagePerFile\" (true, false or a "
                                          "list of file names) are read",
                                          key));
            return std::nullopt;
        }
    }
    return settings;
}

struct SourceFile {
    fs::path path;
    std::string name;  // file name within the group, the cache key
    std::string text;
    std::uint64_t hash = 0;
};

struct Placement {
    const RenderedSprite* sprite = nullptr;
    int page = 0;
    PackedRect rect;
};

// Largest first, which is what keeps maximal-rectangles packing tight; names break ties so that
// the same sprites always give the same pages.
std::vector<const RenderedSprite*> PackingOrder(std::vector<const RenderedSprite*> order)
{
    std::sort(order.begin(), order.end(), [](const RenderedSprite* a, const RenderedSprite* b) {
        const int sideA = std::max(a->image.width, a->image.height);
        const int sideB = std::max(b->image.width, b->image.height);
        if (sideA != sideB) return sideA > sideB;
        const long areaA = static_cast<long>(a->image.width) * a->image.height;
        const long areaB = static_cast<long>(b->image.width) * b->image.height;
        if (areaA != areaB) return areaA > areaB;
        return a->name < b->name;
    });
    return order;
}

// Everything on one page of this size, or nothing.
std::optional<std::vector<Placement>> PackOnePage(const std::vector<const RenderedSprite*>& order, int width,
                                                  int height, std::vector<RectPacker>& pages)
{
    RectPacker packer(width, height);
    std::vector<Placement> placements;
    for (const RenderedSprite* sprite : order) {
        const auto rect = packer.Insert(sprite->image.width, sprite->image.height);
        if (!rect) return std::nullopt;
        placements.push_back({sprite, 0, *rect});
    }
    pages.assign(1, packer);
    return placements;
}

std::vector<Placement> Pack(const std::vector<const RenderedSprite*>& sprites, int pageSize, bool pagePerSprite,
                            std::vector<RectPacker>& pages)
{
    const std::vector<const RenderedSprite*> order = PackingOrder(sprites);
    if (pagePerSprite) {
        std::vector<Placement> placements;
        for (const RenderedSprite* sprite : order) {
            pages.emplace_back(pageSize, pageSize);
            const auto rect = pages.back().Insert(sprite->image.width, sprite->image.height);
            if (!rect) throw std::logic_error("a sprite is larger than a page");
            placements.push_back({sprite, static_cast<int>(pages.size() - 1), *rect});
        }
        return placements;
    }
    // Packing into a full-size page and cutting it down leaves a ragged, half-empty page; the
    // smallest square that holds everything is far denser, so try growing squares first. A page
    // costs its width times its height in memory, and long strips leave a square's corner empty,
    // so the oblongs smaller than that square are tried too, the smallest first, and the page
    // that holds everything in the fewest pixels once cut down is kept.
    constexpr int Step = 32;
    long area = 0;
    int widest = 0, tallest = 0;
    for (const RenderedSprite* sprite : order) {
        area += static_cast<long>(sprite->image.width) * sprite->image.height;
        widest = std::max(widest, sprite->image.width);
        tallest = std::max(tallest, sprite->image.height);
    }
    if (area <= static_cast<long>(pageSize) * pageSize) {
        std::optional<std::vector<Placement>> best;
        long bestArea = 0;
        auto keep = [&](std::optional<std::vector<Placement>> placements, std::vector<RectPacker>& trial) {
            if (!placements) return;
            const long used = static_cast<long>(trial.front().UsedWidth()) * trial.front().UsedHeight();
            if (best && used >= bestArea) return;
            best = std::move(placements);
            bestArea = used;
            pages = trial;
        };
        for (int side = std::max(Step, static_cast<int>(std::sqrt(static_cast<double>(area))) / Step * Step);
             side < pageSize && !best; side += Step) {
            std::vector<RectPacker> trial;
            keep(PackOnePage(order, side, side, trial), trial);
        }
        if (best) {
            const auto up = [](int length) { return (length + Step - 1) / Step * Step; };
            std::vector<std::pair<int, int>> oblongs;
            for (int width = up(widest); width <= pageSize; width += Step)
                for (int height = up(tallest); height <= pageSize; height += Step)
                    if (width != height && static_cast<long>(width) * height >= area &&
                        static_cast<long>(width) * height < bestArea)
                        oblongs.emplace_back(width, height);
            std::sort(oblongs.begin(), oblongs.end(), [](auto a, auto b) {
                const long areaA = static_cast<long>(a.first) * a.second, areaB = static_cast<long>(b.first) * b.second;
                return areaA != areaB ? areaA < areaB : a < b;
            });
            for (auto [width, height] : oblongs) {
                if (static_cast<long>(width) * height >= bestArea) break;
                std::vector<RectPacker> trial;
                keep(PackOnePage(order, width, height, trial), trial);
            }
            return *best;
        }
    }
    std::vector<Placement> placements;
    for (const RenderedSprite* sprite : order) {
        std::optional<PackedRect> rect;
        std::size_t page = 0;
        for (; page < pages.size() && !rect; ++page)
            rect = pages[page].Insert(sprite->image.width, sprite->image.height);
        if (rect) {
            --page;
        } else {
            pages.emplace_back(pageSize, pageSize);
            rect = pages.back().Insert(sprite->image.width, sprite->image.height);
            page = pages.size() - 1;
        }
        // The renderer keeps every sprite within a page, so a fresh page always takes it.
        if (!rect) throw std::logic_error("a sprite is larger than a page");
        placements.push_back({sprite, static_cast<int>(page), *rect});
    }
    return placements;
}

std::vector<Placement> PackGroup(const std::vector<RenderedSprite>& sprites, const GroupSettings& settings,
                                 int pageSize, std::vector<RectPacker>& pages)
{
    // Files in name order, so that the same art always gives the same pages.
    std::map<std::string, std::vector<const RenderedSprite*>> parts;
    for (const RenderedSprite& sprite : sprites)
        parts[settings.Apart(sprite.source) ? sprite.source : ""].push_back(&sprite);
    std::vector<Placement> placements;
    for (const auto& [file, part] : parts) {
        std::vector<RectPacker> own;
        for (Placement placed : Pack(part, pageSize, settings.pagePerSprite, own)) {
            placed.page += static_cast<int>(pages.size());
            placements.push_back(placed);
        }
        pages.insert(pages.end(), own.begin(), own.end());
    }
    return placements;
}

bool WriteTextAtomically(const fs::path& path, const std::string& text, std::string& error)
{
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) error = "cannot replace " + path.string() + ": " + ec.message();
    return !ec;
}

bool OutputsPresent(const fs::path& indexPath)
{
    const auto text = ReadText(indexPath);
    const auto index = text ? AtlasIndex::FromJson(*text) : std::nullopt;
    if (!index) return false;
    return std::all_of(index->pages.begin(), index->pages.end(),
                       [&](const AtlasPage& page) { return fs::exists(indexPath.parent_path() / page.file); });
}

// Pages of an earlier bake that had more of them.
void RemoveStalePages(const fs::path& directory, const std::string& group, int pageCount)
{
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(directory, ec)) {
        const std::string name = entry.path().filename().string();
        const std::string prefix = group + "-";
        if (!name.starts_with(prefix) || !name.ends_with(".png")) continue;
        const std::string number = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        if (number.empty() || !std::all_of(number.begin(), number.end(), ::isdigit)) continue;
        if (std::stoi(number) >= pageCount) fs::remove(entry.path(), ec);
    }
}

}  // namespace

BakeReport GroupBaker::Bake(const BakeOptions& options, Diagnostics& diagnostics)
{
    const auto started = std::chrono::steady_clock::now();
    BakeReport report;
    const fs::path groupDirectory(options.groupDirectory);
    const std::string group = groupDirectory.filename().string();
    if (!fs::is_directory(groupDirectory)) {
        diagnostics.Error(options.groupDirectory, 0, "no such art group folder");
        return report;
    }

    GroupSettings settings;
    std::uint64_t stamp = HashBytes(PackerVersion, HashBytes(BakerVersion));
    stamp = HashBytes(std::to_string(options.maxPageSize), stamp);
    const fs::path settingsPath = groupDirectory / "bake.json";
    if (const auto text = ReadText(settingsPath)) {
        const auto read = ReadGroupSettings(settingsPath, *text, diagnostics);
        if (!read) return report;
        settings = *read;
        stamp = HashBytes(*text, stamp);
    }
    const double groupScale = settings.scale;

    std::vector<SourceFile> files;
    for (const auto& entry : fs::directory_iterator(groupDirectory)) {
        if (entry.path().extension() != ".svg") continue;
        SourceFile file{entry.path(), entry.path().filename().string(), {}, 0};
        const auto text = ReadText(entry.path());
        if (!text) {
            diagnostics.Error(entry.path().string(), 0, "cannot read the file");
            return report;
        }
        file.text = *text;
        const std::string salt = fmt::format("{}|{}|{}", BakerVersion, groupScale, options.maxPageSize);
        file.hash = HashBytes(file.text, HashBytes(salt));
        files.push_back(std::move(file));
    }
    std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.name < b.name; });
    for (const SourceFile& file : files) stamp = HashBytes(fmt::format("{}:{:x};", file.name, file.hash), stamp);

    const fs::path outputDirectory(options.outputDirectory);
    const fs::path indexPath = outputDirectory / (group + ".json");
    SpriteCache cache(options.cacheDirectory);
    if (cache.GroupStamp() == stamp && OutputsPresent(indexPath)) {
        // The build asked because a file is newer; touching the index tells it the group is done.
        std::error_code ec;
        fs::last_write_time(indexPath, fs::file_time_type::clock::now(), ec);
        report.ok = report.upToDate = true;
        report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        return report;
    }

    std::vector<RenderedSprite> sprites;
    std::map<std::string, std::string> spriteFiles;
    bool failed = false;
    for (const SourceFile& file : files) {
        std::optional<std::vector<RenderedSprite>> rendered = cache.Find(file.name, file.hash);
        if (rendered) {
            ++report.filesReused;
            report.spritesReused += static_cast<int>(rendered->size());
        } else {
            const auto document = SvgDocument::Parse(file.text, file.path.string(), groupScale, diagnostics);
            if (document)
                rendered = SvgRasterizer::Render(*document, groupDirectory.string(), options.maxPageSize, diagnostics);
            if (!rendered) {
                failed = true;
                continue;
            }
            for (RenderedSprite& sprite : *rendered) sprite.source = file.name;
            cache.Store(file.name, file.hash, *rendered);
            ++report.filesRendered;
            report.spritesRendered += static_cast<int>(rendered->size());
        }
        for (RenderedSprite& sprite : *rendered) {
            sprite.source = file.name;
            auto [at, added] = spriteFiles.emplace(sprite.name, file.name);
            if (!added) {
                diagnostics.Error(file.path.string(), 0,
                                  fmt::format("sprite '{}' is also in {}: a group's sprite names must differ",
                                              sprite.name, at->second));
                failed = true;
            }
            sprites.push_back(std::move(sprite));
        }
    }
    cache.Prune([&] {
        std::vector<std::string> names;
        names.reserve(files.size());
        for (const SourceFile& file : files) names.push_back(file.name);
        return names;
    }());
    if (failed) return report;

    std::vector<RectPacker> packers;
    const std::vector<Placement> placements = PackGroup(sprites, settings, options.maxPageSize, packers);
    AtlasIndex index;
    index.group = group;
    std::vector<Image> pages;
    for (std::size_t i = 0; i < packers.size(); ++i) {
        pages.emplace_back(packers[i].UsedWidth(), packers[i].UsedHeight());
        index.pages.push_back({fmt::format("{}-{}.png", group, i), pages.back().width, pages.back().height});
    }
    for (const Placement& placed : placements) {
        const RenderedSprite& s = *placed.sprite;
        pages[static_cast<std::size_t>(placed.page)].Blit(s.image, placed.rect.x, placed.rect.y);
        index.sprites.push_back({s.name, s.source, placed.page, placed.rect.x, placed.rect.y, placed.rect.w,
                                 placed.rect.h, s.pivotX, s.pivotY, s.docX, s.docY, s.pixelsPerUnit, s.border});
    }
    std::sort(index.sprites.begin(), index.sprites.end(),
              [](const AtlasSprite& a, const AtlasSprite& b) { return a.name < b.name; });

    std::error_code ec;
    fs::create_directories(outputDirectory, ec);
    std::string error;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (!WritePng((outputDirectory / index.pages[i].file).string(), pages[i], error)) {
            diagnostics.Error(options.outputDirectory, 0, error);
            return report;
        }
    }
    // The index goes last, so that it never names a page that is not written yet.
    if (!WriteTextAtomically(indexPath, index.ToJson(), error)) {
        diagnostics.Error(indexPath.string(), 0, error);
        return report;
    }
    RemoveStalePages(outputDirectory, group, static_cast<int>(pages.size()));
    cache.SetGroupStamp(stamp);
    report.ok = true;
    report.pages = static_cast<int>(pages.size());
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report;
}

}  // namespace Bake

/*
 * Builds an atlas from a JSON index: the page textures first, then the sprites, each checked
 * against the page it names. Load reads the file and logs what went wrong, while Parse does the
 * work and reports through its error string. The order matters, because a sprite's page number is
 * an index into the pages already loaded. The first bad page or sprite ends the parse with null,
 * so a half-filled atlas is never handed out.
 */
#include "Engine/Graphics/Atlas.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/Texture.h"

namespace Engine {

namespace {
// Lines count from 1: an offset just after the second newline gives 3.
int LineAt(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// JSON values carry no position, so a bad entry is placed by where its name first appears.
int LineOf(std::string_view text, std::string_view needle)
{
    auto at = text.find(needle);
    return at == std::string_view::npos ? 1 : LineAt(text, at);
}

// A missing optional key gives 0 without a problem, which the callers turn into their own
// defaults. A problem already noted is left alone, so a caller can read several keys in a row and
// report the first one that failed.
float Number(const nlohmann::json& object, const char* key, bool required, std::string& problem)
{
    auto it = object.find(key);
    if (it == object.end()) {
        if (required && problem.empty()) problem = fmt::format("missing \"{}\"", key);
        return 0;
    }
    if (!it->is_number()) {
        if (problem.empty()) problem = fmt::format("\"{}\" is not a number", key);
        return 0;
    }
    return it->get<float>();
}
}  // namespace

std::shared_ptr<Atlas> Atlas::Load(const std::filesystem::path& indexFile)
{
    std::ifstream in(indexFile, std::ios::binary);
    if (!in) {
        Log::Error("{}: cannot read the atlas index", indexFile.string());
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto atlas = Parse(text.str(), indexFile, &error);
    if (!atlas) Log::Error("{}", error);
    return atlas;
}

std::shared_ptr<Atlas> Atlas::Parse(std::string_view json, const std::filesystem::path& indexFile, std::string* error)
{
    auto fail = [&](int line, const std::string& what) -> std::shared_ptr<Atlas> {
        if (error) *error = fmt::format("{}:{}: {}", indexFile.string(), line, what);
        return nullptr;
    };
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's byte position counts from 1, so it is taken back by one to make an offset;
        // 0 is kept from wrapping round to a huge number.
        return fail(LineAt(json, e.byte > 0 ? e.byte - 1 : 0), "not valid JSON");
    }
    if (!root.is_object() || !root.contains("pages") || !root["pages"].is_array() || !root.contains("sprites") ||
        !root["sprites"].is_array())
        return fail(1, R"(an atlas index needs the arrays "pages" and "sprites")");

    auto atlas = std::make_shared<Atlas>();
    atlas->file_ = indexFile;
    for (const auto& page : root["pages"]) {
        if (!page.is_object() || !page.contains("file") || !page["file"].is_string())
            return fail(LineOf(json, "\"pages\""), "a page needs a \"file\"");
        std::string name = page["file"].get<std::string>();
        // A slash, or two dots in a row anywhere in the name, even in "a..b.png", refuses the
        // page.
        if (name.find('/') != std::string::npos || name.find("..") != std::string::npos)
            return fail(LineOf(json, name), fmt::format("page \"{}\" must sit beside the index", name));
        auto texture = Texture::Load(indexFile.parent_path() / name);
        if (!texture) return fail(LineOf(json, name), fmt::format("page \"{}\" cannot be read", name));
        std::string problem;
        // The listed size is optional: an absent width or height reads as 0 and is not compared. A
        // listed one must match the texture, since sprite rectangles are in its pixels.
        float w = Number(page, "width", false, problem), h = Number(page, "height", false, problem);
        if (problem.empty() &&
            ((w > 0 && static_cast<int>(w) != texture->Width()) || (h > 0 && static_cast<int>(h) != texture->Height())))
            problem = fmt::format("page \"{}\" is {}x{}, not {}x{} as listed", name, texture->Width(),
                                  texture->Height(), w, h);
        if (!problem.empty()) return fail(LineOf(json, name), problem);
        atlas->pages_.push_back(std::move(texture));
    }
    for (const auto& entry : root["sprites"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
            return fail(LineOf(json, "\"sprites\""), "a sprite needs a \"name\"");
        auto sprite = std::make_shared<Sprite>();
        sprite->name = entry["name"].get<std::string>();
        // Found only for a message: searching the index for every sprite would cost a large
        // atlas tens of milliseconds.
        auto line = [&] { return LineOf(json, "\"" + sprite->name + "\""); };
        std::string problem;
        int page = static_cast<int>(Number(entry, "page", false, problem));
        // Braces evaluate from left to right, so the first missing key of x, y, w and h is the one
        // reported.
        sprite->rect = {Number(entry, "x", true, problem), Number(entry, "y", true, problem),
                        Number(entry, "w", true, problem), Number(entry, "h", true, problem)};
        sprite->pivot = {Number(entry, "pivotX", false, problem), Number(entry, "pivotY", false, problem)};
        // Without a pivotX the centre is used: a 10 by 20 rectangle gets 5, 10.
        if (!entry.contains("pivotX")) sprite->pivot = {sprite->rect.width / 2, sprite->rect.height / 2};
        float ppu = Number(entry, "ppu", false, problem);
        // A missing, zero or negative ppu becomes 100, which keeps a zero from the index out of
        // the divisions done when drawing.
        sprite->pixelsPerUnit = ppu > 0 ? ppu : 100;
        if (auto border = entry.find("border"); border != entry.end()) {
            if (!border->is_array() || border->size() != 4)
                problem = "\"border\" must be four numbers: left, top, right, bottom";
            else
                for (int i = 0; i < 4; ++i)
                    sprite->border[i] = (*border)[i].is_number() ? (*border)[i].get<float>() : 0;
        }
        // This comes before the rectangle check, which indexes pages_ with the number. Any earlier
        // problem skips both.
        if (problem.empty() && (page < 0 || page >= static_cast<int>(atlas->pages_.size())))
            problem = fmt::format("page {} is not in the index", page);
        if (problem.empty()) {
            const auto& texture = atlas->pages_[page];
            const Rect& r = sprite->rect;
            // The right and bottom edges may touch the page's border: on a page 64 wide, x 54 with
            // width 10 fits and x 55 does not.
            if (r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0 || r.x + r.width > texture->Width() ||
                r.y + r.height > texture->Height())
                problem = fmt::format("rectangle {},{} {}x{} does not lie on its page", r.x, r.y, r.width, r.height);
            sprite->texture = texture;
        }
        if (!problem.empty()) return fail(line(), fmt::format("sprite \"{}\": {}", sprite->name, problem));
        if (!atlas->sprites_.emplace(sprite->name, sprite).second)
            return fail(line(), fmt::format("sprite \"{}\" is listed twice", sprite->name));
    }
    return atlas;
}

std::shared_ptr<Sprite> Atlas::Find(std::string_view name) const
{
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

// Names come out sorted, as the map keeps them.
std::vector<std::string> Atlas::SpriteNames() const
{
    std::vector<std::string> names;
    names.reserve(sprites_.size());
    for (const auto& [name, sprite] : sprites_) names.push_back(name);
    return names;
}

}  // namespace Engine

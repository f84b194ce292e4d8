/*
 * Turns an atlas index into JSON text and back, and looks up sprites in it by name. Writing rounds
 * the fractional values and lays the text out by hand, so that the same index gives the same text.
 * Reading accepts only the version this code writes and gives either a complete index or nothing.
 * A field added to one direction has to be added to the other, since reading requires each key it
 * asks for.
 */
#include "Tools/Bake/AtlasIndex.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace Bake {

namespace {

// Thousandths of a pixel are plenty, and keep the index readable and stable between bakes.
double Tidy(double value)
{
    const double rounded = std::round(value * 1000) / 1000;
    // A small negative value rounds to minus zero, which would be written as -0.0. It equals 0, so
    // -0.0004 comes out as plain 0.
    return rounded == 0 ? 0 : rounded;
}

}  // namespace

std::string AtlasIndex::ToJson() const
{
    // The ordered kind keeps the keys as they are added; the plain one would sort them by name.
    nlohmann::ordered_json root;
    root["pages"] = nlohmann::ordered_json::array();
    for (const AtlasPage& page : pages)
        root["pages"].push_back({{"file", page.file}, {"width", page.width}, {"height", page.height}});
    root["sprites"] = nlohmann::ordered_json::array();
    for (const AtlasSprite& s : sprites) {
        root["sprites"].push_back({{"name", s.name},
                                   {"page", s.page},
                                   {"x", s.x},
                                   {"y", s.y},
                                   {"w", s.w},
                                   {"h", s.h},
                                   {"pivotX", Tidy(s.pivotX)},
                                   {"pivotY", Tidy(s.pivotY)},
                                   {"ppu", Tidy(s.ppu)},
                                   {"border", s.border},
                                   {"docX", Tidy(s.docX)},
                                   {"docY", Tidy(s.docY)},
                                   {"source", s.source}});
    }
    // One page or sprite a line: short to read and to compare between bakes.
    std::string text =
        fmt::format("{{\n \"version\": {},\n \"group\": {},\n \"pages\": [", Version, nlohmann::json(group).dump());
    // The comma goes before every entry but the first, so none trails at the end, and an empty
    // list still gives valid JSON.
    for (std::size_t i = 0; i < root["pages"].size(); ++i) text += (i ? ",\n  " : "\n  ") + root["pages"][i].dump();
    text += "\n ],\n \"sprites\": [";
    for (std::size_t i = 0; i < root["sprites"].size(); ++i) text += (i ? ",\n  " : "\n  ") + root["sprites"][i].dump();
    text += "\n ]\n}\n";
    return text;
}

std::optional<AtlasIndex> AtlasIndex::FromJson(const std::string& text)
{
    // The false turns off exceptions for broken text, which comes back as a discarded value
    // instead.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    // The type is checked before value(), which throws when called on something that is not an
    // object. A missing version reads as 0.
    if (root.is_discarded() || !root.is_object() || root.value("version", 0) != Version) return std::nullopt;
    try {
        // Filled locally and returned only at the end: a missing key or a wrong type throws out of
        // at() or get(), and the half-read index is dropped.
        AtlasIndex index;
        index.group = root.at("group").get<std::string>();
        for (const auto& page : root.at("pages"))
            index.pages.push_back(
                {page.at("file").get<std::string>(), page.at("width").get<int>(), page.at("height").get<int>()});
        for (const auto& s : root.at("sprites")) {
            AtlasSprite sprite;
            sprite.name = s.at("name").get<std::string>();
            sprite.source = s.at("source").get<std::string>();
            sprite.page = s.at("page").get<int>();
            sprite.x = s.at("x").get<int>();
            sprite.y = s.at("y").get<int>();
            sprite.w = s.at("w").get<int>();
            sprite.h = s.at("h").get<int>();
            sprite.pivotX = s.at("pivotX").get<double>();
            sprite.pivotY = s.at("pivotY").get<double>();
            sprite.docX = s.at("docX").get<double>();
            sprite.docY = s.at("docY").get<double>();
            sprite.ppu = s.at("ppu").get<double>();
            sprite.border = s.at("border").get<std::array<int, 4>>();
            index.sprites.push_back(std::move(sprite));
        }
        return index;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// Searches in order and gives the first match, or null if there is none. The pointer leads into
// sprites, so it holds only while the index lives and that list is not changed.
const AtlasSprite* AtlasIndex::Find(const std::string& name) const
{
    for (const AtlasSprite& sprite : sprites)
        if (sprite.name == name) return &sprite;
    return nullptr;
}

}  // namespace Bake

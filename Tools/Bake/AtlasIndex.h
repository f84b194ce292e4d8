#pragma once
// The JSON index written beside a group's atlas pages: the pages, and for each sprite where it
// lies, its pivot, pixels per world unit and nine-slice borders. Docs/Content.md gives the schema.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Bake {

struct AtlasPage {
    std::string file;  // beside the index
    int width = 0;
    int height = 0;
};

struct AtlasSprite {
    std::string name;
    std::string source;
    int page = 0;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    double pivotX = 0;  // page pixels from the rectangle's top-left
    double pivotY = 0;
    double docX = 0;  // the pivot in SVG px of the source document
    double docY = 0;
    double ppu = 100;
    std::array<int, 4> border{};
};

struct AtlasIndex {
    static constexpr int Version = 1;

    std::string group;
    std::vector<AtlasPage> pages;
    std::vector<AtlasSprite> sprites;

    std::string ToJson() const;
    // Nothing when the text is not an index of this version.
    static std::optional<AtlasIndex> FromJson(const std::string& text);
    const AtlasSprite* Find(const std::string& name) const;
};

}  // namespace Bake

#pragma once
// A group of sprites baked onto texture pages, read from the group's JSON index:
//   {"pages":[{"file":"Group-0.png","width":W,"height":H}],
//    "sprites":[{"name":"n","page":0,"x":0,"y":0,"w":10,"h":10,"pivotX":5,"pivotY":5,
//                "ppu":100,"border":[l,t,r,b]}]}
// Rectangles and pivots are in pixels from the top left; page files sit beside the index.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Texture;
struct Sprite;

class Atlas {
public:
    // Null, with the error logged as "file:line: what", when the index or a page is bad.
    static std::shared_ptr<Atlas> Load(const std::filesystem::path& indexFile);
    // Reads an index already in memory; pages are loaded relative to `indexFile`.
    static std::shared_ptr<Atlas> Parse(std::string_view json, const std::filesystem::path& indexFile,
                                        std::string* error);

    // Null when the group has no such sprite.
    std::shared_ptr<Sprite> Find(std::string_view name) const;
    const std::vector<std::shared_ptr<Texture>>& Pages() const { return pages_; }
    std::vector<std::string> SpriteNames() const;
    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
    std::vector<std::shared_ptr<Texture>> pages_;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
};

}  // namespace Engine

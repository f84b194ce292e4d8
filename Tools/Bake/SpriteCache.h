#pragma once
// Keeps the rendered sprites of each SVG file between bakes, under the hash of what they were
// drawn from, so that a group re-renders only the files that changed.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tools/Bake/RenderedSprite.h"

namespace Bake {

class SpriteCache {
public:
    explicit SpriteCache(std::string directory);

    // The sprites stored for `file` when they were drawn from input with this hash.
    std::optional<std::vector<RenderedSprite>> Find(const std::string& file, std::uint64_t hash) const;
    // Failing to store only costs a render next time, so it is not an error.
    void Store(const std::string& file, std::uint64_t hash, const std::vector<RenderedSprite>& sprites) const;
    // Drops the entries of files that are no longer in the group.
    void Prune(const std::vector<std::string>& files) const;

    // The group's fingerprint from the last successful bake, to skip a bake with nothing new.
    std::optional<std::uint64_t> GroupStamp() const;
    void SetGroupStamp(std::uint64_t stamp) const;

private:
    std::string directory;
};

// FNV-1a, which is stable across builds and machines, unlike std::hash.
std::uint64_t HashBytes(std::string_view bytes, std::uint64_t seed = 0xcbf29ce484222325ull);

}  // namespace Bake

#pragma once
// Where a family of per-language files lives: a root and what follows the language part. The
// root "main" stands for the settings' storage root, an empty root means the path has none, and
// any other root is itself the place. A root ends with its own "/": paths append to it directly.

#include <string>

namespace Qel {

struct PathInfo {
    static constexpr const char* mainPrefix = "main";

    std::string prefix;
    std::string postfix;

    bool operator==(const PathInfo&) const = default;
};

}  // namespace Qel

template <>
struct std::hash<Qel::PathInfo> {
    std::size_t operator()(const Qel::PathInfo& p) const noexcept
    {
        std::size_t h = std::hash<std::string>{}(p.prefix);
        return h ^ (std::hash<std::string>{}(p.postfix) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
    }
};

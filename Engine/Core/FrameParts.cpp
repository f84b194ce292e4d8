/*
 * Keeps one process-wide list of timed parts, which Add appends or sums into and Clear empties,
 * without a lock.
 */
#include "Engine/Core/FrameParts.h"

#include <algorithm>
#include <cstring>

namespace Engine::FrameParts {
namespace {
std::vector<Part>& Parts()
{
    static std::vector<Part> parts;
    return parts;
}
}  // namespace

void Add(const char* name, double ms)
{
    auto& parts = Parts();
    // The address test is a shortcut; strcmp joins equal literals stored at different addresses.
    auto it = std::find_if(parts.begin(), parts.end(),
                           [name](const Part& p) { return p.name == name || std::strcmp(p.name, name) == 0; });
    if (it == parts.end())
        parts.push_back({name, ms});
    else
        it->ms += ms;
}

const std::vector<Part>& Current()
{
    return Parts();
}

void Clear()
{
    Parts().clear();
}

}  // namespace Engine::FrameParts

/*
 * Holds the layer names back to front, so that a name's place in the list is its sorting index.
 */
#include "Engine/Graphics/SortingLayers.h"

#include <algorithm>
#include <set>

#include "Engine/Core/Log.h"

namespace Engine::SortingLayers {

namespace {
std::vector<std::string>& List()
{
    // The overlay comes last here, at index 8.
    static std::vector<std::string> names{"Background", "Default",    "Middle", "Line_2",    "Line_1",
                                          "Line_0",     "Foreground", "UI",     overlayLayer};
    return names;
}
}  // namespace

void Set(std::vector<std::string> namesBackToFront)
{
    // Indices taken before this call may no longer fit the new list.
    List() = std::move(namesBackToFront);
}

const std::vector<std::string>& Names()
{
    return List();
}

int IndexOf(std::string_view name)
{
    const auto& names = List();
    auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) return static_cast<int>(it - names.begin());
    static std::set<std::string, std::less<>> reported;
    // Insert succeeds only the first time a name is seen, so a renderer asking every frame logs
    // once.
    if (reported.insert(std::string(name)).second) Log::Error("unknown sorting layer \"{}\"", name);
    return 0;
}

int OverlayIndex()
{
    const auto& names = List();
    auto it = std::find(names.begin(), names.end(), overlayLayer);
    return static_cast<int>(it - names.begin());
}

}  // namespace Engine::SortingLayers

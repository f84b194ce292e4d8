/*
 * Turns a program folder or a colon-separated text into a list of content folders. ForProgramIn
 * tries the installed data folder first, accepting it only when it holds a build list, and falls
 * back to the list file beside the program; FromList just splits its text. Folders that come from
 * a list are not checked for existence here.
 */
#include "Engine/Runtime/ContentRoots.h"

#include <fstream>
#include <string>
#include <system_error>

namespace Engine::ContentRoots {
namespace fs = std::filesystem;

namespace {

// Every content folder has the build list of its scenes; a folder without it is not the game's.
bool IsContent(const fs::path& folder)
{
    std::error_code error;
    return fs::is_regular_file(folder / "Scenes" / "BuildList.txt", error);
}

std::vector<fs::path> ReadBuildTreeFile(const fs::path& file)
{
    std::vector<fs::path> roots;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        fs::path root(line);
        roots.push_back(root.is_absolute() ? root : (file.parent_path() / root).lexically_normal());
    }
    return roots;
}

}  // namespace

std::vector<fs::path> ForProgramIn(const fs::path& programFolder, const fs::path& installed)
{
    std::error_code error;
    // Links are resolved first, because lexically_normal below drops ".." by text alone: /usr/bin
    // with ../share/x gives /usr/share/x.
    fs::path here = fs::weakly_canonical(programFolder, error);
    if (error) here = programFolder;

    if (!installed.empty()) {
        fs::path data = (here / installed).lexically_normal();
        if (IsContent(data)) return {data};
    }
    if (fs::is_regular_file(here / buildTreeFile, error)) return ReadBuildTreeFile(here / buildTreeFile);
    return {};
}

std::vector<fs::path> FromList(std::string_view list)
{
    std::vector<fs::path> roots;
    // The start may equal the size, where substr gives an empty part: "a::b:" yields a and b.
    for (std::size_t start = 0; start <= list.size();) {
        auto colon = list.find(':', start);
        auto part = list.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start);
        if (!part.empty()) roots.emplace_back(part);
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    return roots;
}

}  // namespace Engine::ContentRoots

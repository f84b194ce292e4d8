#pragma once
// Where the game's content lies, found from the folder of the running program, so that the game
// starts from any working folder. An installed game reads the data folder of its prefix (the
// program in <prefix>/bin, the content in <prefix>/share/acorn-clinic); a build tree names its
// content in a small file in the build folder beside its programs.

#include <filesystem>
#include <string_view>
#include <vector>

namespace Engine::ContentRoots {

// The file a build folder holds: one folder a line, relative to the file's own folder.
inline constexpr const char* buildTreeFile = "content-roots.txt";

// `installed` is the data folder relative to the program's folder. Empty when neither an
// installed game nor a build tree is found there.
std::vector<std::filesystem::path> ForProgramIn(const std::filesystem::path& programFolder,
                                                const std::filesystem::path& installed);
// A list of folders separated by ':', empty parts skipped.
std::vector<std::filesystem::path> FromList(std::string_view list);

}  // namespace Engine::ContentRoots

#pragma once
// Reads a whole playtest file (a script or a route) into memory, with the one error line both give.

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace Playtest {

inline std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string& error)
{
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace Playtest

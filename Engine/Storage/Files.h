#pragma once
// Whole-file reads and writes for everything the game keeps on disk. A write never leaves a
// half-written file behind: it goes to a temporary file beside the target, is flushed to the disk,
// and then takes the target's name in one step. Failures throw FileError naming the path and the
// reason, so that a caller can log them with its own words.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Files {
public:
    static std::string ReadText(const std::string& path);
    static std::vector<std::uint8_t> ReadBytes(const std::string& path);
    // The folder must exist; see CreateFolder.
    static void WriteText(const std::string& path, std::string_view text);
    static void WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes);
    // A file that is not there is no error.
    static void Delete(const std::string& path);
    // Removes the temporary files that writes of `path` left behind when the process was killed
    // before their rename; returns how many. Call it before the first write of a run.
    static int RemoveLeftovers(const std::string& path);
    // Creates the folder and any missing parents.
    static void CreateFolder(const std::string& path);
    static bool Exists(const std::string& path);
};

}  // namespace Engine

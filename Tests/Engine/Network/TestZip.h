#pragma once
// Builds zip archives in memory for the bundle tests, including the hostile kinds a server could send.

#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Testing {

struct ZipEntry {
    std::string name;
    std::string content;
    bool symlink = false;  // stored as a Unix link whose target is the content
};

std::vector<std::uint8_t> MakeZip(const std::vector<ZipEntry>& entries);

}  // namespace Engine::Testing

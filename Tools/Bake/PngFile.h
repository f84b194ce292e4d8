#pragma once
// Reads and writes standard 8-bit RGBA PNG files with straight alpha, the form atlas pages take.

#include <optional>
#include <string>

#include "Tools/Bake/Image.h"

namespace Bake {

// Writes by temporary file and rename, so that a reader never sees half a page. Returns false
// and fills `error` when the file cannot be written.
bool WritePng(const std::string& path, const Image& image, std::string& error);
std::optional<Image> ReadPng(const std::string& path);

}  // namespace Bake

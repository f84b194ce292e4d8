#pragma once
// Reads a PNG file with libpng straight into the rows of an image, optionally premultiplied as the
// renderer wants its textures. Pages of the baked atlases are read this way when they are first
// drawn, which is most of what a scene load costs; reading row by row into the final buffer
// (premultiplying each row while it is still in the cache) takes half the time of going through a
// surface and converting it. Safe to call from any thread: it touches nothing but its file.

#include <filesystem>
#include <string>

#include "Engine/Graphics/Image.h"

namespace Engine::PngReader {

// True when the file starts with the PNG signature.
bool IsPng(const std::filesystem::path& file);

// RGBA, rows from the top, whatever the file's colour type, depth or interlacing. An empty image
// and a message in `error` when the file cannot be read.
Image Read(const std::filesystem::path& file, bool premultiply, std::string* error = nullptr);

}  // namespace Engine::PngReader

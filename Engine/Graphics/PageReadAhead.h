#pragma once
// Reads pages on threads of their own before they are drawn. While a transition covers the
// screen, the pages that the coming scene shows are asked for here; they are read and
// premultiplied in the background, and the first drawing takes them ready instead of reading
// them in the frame that builds the scene. Pages that no drawing takes are let go.
//
// Called from the main thread only; the readers touch nothing but their files and their slots.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "Engine/Graphics/Image.h"

namespace Engine::PageReadAhead {

// Starts reading this page unless it is asked for already or the pages waiting to be taken
// would go over what may be held at once. `bytes` is what the page takes in memory. Pages are
// read premultiplied, for the renderer; `premultiplied` false reads the pixels as they are in the
// file, for a script that cuts pictures out of the page (asked for and taken apart from the other).
void Request(const std::filesystem::path& file, std::int64_t bytes, bool premultiplied = true);
// The page's pixels, waiting for its reader when it is still being read; nothing when it was not
// asked for so or could not be read (the caller then reads it itself).
std::optional<Image> Take(const std::filesystem::path& file, bool premultiplied = true);
// Lets go of every page not taken; readers still busy finish and throw theirs away.
void Drop();
// Called once a frame: lets go of the pages not taken some seconds after the last was asked for,
// when the scene they were read for has long been drawn.
void Expire();
// How many pages are asked for and not taken yet.
std::size_t Waiting();
// The bytes that pages waiting to be taken may hold at once.
std::int64_t Limit();
// Drops everything and waits for the readers: for the end of a run.
void Stop();

}  // namespace Engine::PageReadAhead

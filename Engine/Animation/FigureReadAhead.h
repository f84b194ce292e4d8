#pragma once
// Reads figures on a thread of its own before a scene shows them. Building a figure binds every
// motion of its libraries to its bones, which takes tens of milliseconds: the walk of a coming
// scene asks for its figures here while the screen darkens, and the figure loader then takes the
// figure read instead of reading it in a frame of its own. Motion libraries are shared: one
// already loaded is used as it is, and one that the reader had to read is handed to the library
// loader when it is asked for.
//
// Called from the main thread only; the reader touches nothing but files and what it was handed.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Animation/SkeletonFile.h"

namespace Engine::FigureReadAhead {

// Figures and libraries go by their files. Starts reading the figure in `file` unless it is asked
// for already.
void Request(const std::filesystem::path& file);
// Whether the figure asked for has been read (or has failed); true too when it was not asked for.
bool Ready(const std::filesystem::path& file);
// The figure read, waiting for its reader when it is still being read; nothing when it was not
// asked for.
std::optional<SkeletonFile::Result<SkeletonData>> Take(const std::filesystem::path& file);
// A library that the reader read for a figure, now the library loader's to keep; null when none.
std::shared_ptr<AnimationLibrary> TakeLibrary(const std::filesystem::path& file);
// The library loader tells of each library it loads, so that the reader uses it rather than
// reading it again.
void NoteLibrary(const std::filesystem::path& file, const std::shared_ptr<const AnimationLibrary>& library);
// Drops everything and waits for the reader: for the end of a run.
void Stop();

}  // namespace Engine::FigureReadAhead

#pragma once
// The scratch home folder of a fuzz target: made once per process in memory-backed storage where
// there is some, so that the readers which save or cache something write there and nowhere else.
// The log is kept quiet, since a reader's warnings are expected answers to damaged input.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Storage/Folders.h"

namespace Fuzz {

inline const std::string& Home()
{
    // Never destroyed, so that the clean-up at exit can still read it.
    static const std::string& home = *new std::string([] {
        std::filesystem::path root = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                               : std::filesystem::temp_directory_path();
        std::string pattern = (root / "acorn-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        Engine::Log::SetEcho(false);
        Engine::Folders::SetHome(pattern);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(Home(), ignored);
        });
        return pattern;
    }());
    return home;
}

}  // namespace Fuzz

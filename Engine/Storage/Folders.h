#pragma once
// Where the game keeps what it saves (the persistent data folder), what it may lose (the temporary
// cache folder) and what it ships with (the read-only streaming assets folder). The first two follow
// the XDG base directories unless the command line gives a home folder of its own.

#include <string>

namespace Engine {

class Folders {
public:
    // The application's subfolder under the XDG data and cache folders.
    static constexpr const char* applicationName = "acorn-clinic";

    // Saves go to DIR/data and caches to DIR/cache; an empty text goes back to the XDG folders.
    static void SetHome(const std::string& dir);
    static void SetStreamingAssetsPath(const std::string& dir);

    // Both are created on first use, so callers can write into them at once; a folder that cannot be
    // created gives one warning and its path all the same. No trailing separator.
    static const std::string& PersistentDataPath();
    static const std::string& TemporaryCachePath();
    static const std::string& StreamingAssetsPath();

    // Forgets the home folder and the paths worked out, as at the start of a run.
    static void Reset();
};

}  // namespace Engine

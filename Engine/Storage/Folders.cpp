/*
 * Works out the data and cache folders on first request and remembers them in one process-wide
 * state. A home given to SetHome wins over the XDG variables, which win over the defaults under
 * the user's home. SetHome forgets both remembered paths, so the next request derives them again;
 * the streaming assets path is kept as given.
 */
#include "Engine/Storage/Folders.h"

#include "Engine/Core/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

namespace Engine {
namespace {

struct State {
    std::string home;
    std::string streamingAssets;
    std::optional<std::string> data;
    std::optional<std::string> cache;
};

State& GetState()
{
    static State state;
    return state;
}

std::string UserHome()
{
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

// XDG folders given as relative paths are to be ignored.
std::string XdgFolder(const char* variable, const char* fallback)
{
    const char* value = std::getenv(variable);
    if (value && value[0] == '/') return value;
    return UserHome() + "/" + fallback;
}

// The reference points into the slot, so it holds only until SetHome or Reset clears that slot;
// copy the path to keep it longer. With no home set, XDG_DATA_HOME unset and HOME=/home/me, the
// data path is /home/me/.local/share/acorn-clinic; after SetHome("/tmp/run/") it is /tmp/run/data.
const std::string& Resolve(std::optional<std::string>& slot, const char* homeSub, const char* variable,
                           const char* fallback)
{
    if (slot) return *slot;
    const State& s = GetState();
    std::string path =
        s.home.empty() ? XdgFolder(variable, fallback) + "/" + Folders::applicationName : s.home + "/" + homeSub;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) Log::Warning("Cannot create the folder {}: {}", path, error.message());
    slot = std::move(path);
    return *slot;
}

}  // namespace

void Folders::SetHome(const std::string& dir)
{
    State& s = GetState();
    s.home = dir;
    while (s.home.size() > 1 && s.home.back() == '/') s.home.pop_back();
    s.data.reset();
    s.cache.reset();
}

void Folders::SetStreamingAssetsPath(const std::string& dir)
{
    GetState().streamingAssets = dir;
}

const std::string& Folders::PersistentDataPath()
{
    return Resolve(GetState().data, "data", "XDG_DATA_HOME", ".local/share");
}

const std::string& Folders::TemporaryCachePath()
{
    return Resolve(GetState().cache, "cache", "XDG_CACHE_HOME", ".cache");
}

const std::string& Folders::StreamingAssetsPath()
{
    return GetState().streamingAssets;
}

void Folders::Reset()
{
    GetState() = State{};
}

}  // namespace Engine

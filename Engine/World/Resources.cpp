/*
 * Finds content files under the roots and turns them into shared resources through a loader
 * registered per type. A request to LoadErased goes to the cache first, then to the type's loader;
 * the loaders built here call FindFile and read what it returns. Only a successful result is
 * cached. Loaders, cache and reported names sit in one State object without a lock, so calls that
 * use them belong on one thread, while FindFile and ReadFile can run on others.
 */
#include "Engine/World/Resources.h"

#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <sstream>

#include "Engine/Core/Log.h"
#include "Engine/World/FieldCodec.h"

namespace Engine::Resources {
namespace {
struct LoaderEntry {
    std::string kind;
    ErasedLoader load;
};
struct State {
    // Figure and page readers look files up from their own threads while the main thread may set
    // the roots (tests do, between cases): the roots are read and set under this lock.
    std::shared_mutex rootsMutex;
    std::vector<std::filesystem::path> roots;
    std::map<std::type_index, LoaderEntry> loaders;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    std::set<std::pair<std::string, std::string>> reported;
};
// Built on first use, so loaders can be registered during static initialization, as textLoader
// does, whatever order the source files initialize in.
State& S()
{
    static State s;
    return s;
}

std::shared_ptr<TextAsset> LoadText(std::string_view path)
{
    // The empty extension comes last, so a path that already carries its extension is still found.
    auto file = FindFile(path, {".json", ".xml", ".txt", ".csv", ""});
    if (!file || std::filesystem::is_directory(*file)) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    auto asset = std::make_shared<TextAsset>();
    asset->name = std::filesystem::path(std::string(path)).filename().string();
    asset->text = text.str();
    asset->file = *file;
    return asset;
}

const bool textLoader = [] {
    RegisterLoader<TextAsset>("text", LoadText);
    return true;
}();
}  // namespace

void SetRoots(std::vector<std::filesystem::path> roots)
{
    {
        std::unique_lock lock(S().rootsMutex);
        S().roots = std::move(roots);
    }
    // Cached resources came from the old roots. Holders keep theirs, and names already reported
    // stay reported until Clear.
    S().cache.clear();
}

const std::vector<std::filesystem::path>& Roots()
{
    return S().roots;
}

// Checks whole segments: "a/../b" is refused, "a..b" is accepted. An empty path is refused too.
bool IsSafePath(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    // The system would end the file name at a NUL and so drop the extension added after it.
    if (path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        auto slash = path.find('/', start);
        auto part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::filesystem::path> FindFile(std::string_view path, std::initializer_list<std::string_view> extensions,
                                              std::initializer_list<std::string_view> prefixes)
{
    if (!IsSafePath(path)) return std::nullopt;
    std::vector<std::filesystem::path> roots;
    {
        std::shared_lock lock(S().rootsMutex);
        // Copied so that the lock is not held during the disk checks.
        roots = S().roots;
    }
    std::error_code ec;
    for (auto& root : roots)
        for (auto prefix : prefixes)
            for (auto ext : extensions) {
                std::string relative = std::string(prefix) + std::string(path) + std::string(ext);
                auto full = root / relative;
                // With the error code overload, a file that can't be examined counts as absent
                // instead of throwing. The root decides first: x.xml in the first root wins over
                // x.json in the second.
                if (std::filesystem::is_regular_file(full, ec)) return full;
            }
    return std::nullopt;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void RegisterTextLoaderErased(
    std::type_index type, std::string kind, std::vector<std::string> extensions,
    std::function<std::shared_ptr<void>(std::string_view, const std::string&, std::string&)> parse,
    std::function<void(void*, std::string_view)> setName)
{
    RegisterLoaderErased(type, std::move(kind),
                         [extensions = std::move(extensions), parse = std::move(parse),
                          setName = std::move(setName)](std::string_view path) -> std::shared_ptr<void> {
                             std::optional<std::filesystem::path> file;
                             // One extension per search, so here the extension outranks the root:
                             // with {".a", ".b"}, x.a in the second root wins over x.b in the
                             // first.
                             for (const auto& ext : extensions) {
                                 file = FindFile(path, {ext});
                                 if (file) break;
                             }
                             if (!file) return nullptr;
                             auto text = ReadFile(*file);
                             if (!text) return nullptr;
                             std::string error;
                             auto resource = parse(*text, file->string(), error);
                             if (!resource) {
                                 Log::Error("{}", error);
                                 return nullptr;
                             }
                             setName(resource.get(), path);
                             return resource;
                         });
}

void RegisterLoaderErased(std::type_index type, std::string kind, ErasedLoader loader)
{
    S().loaders[type] = {std::move(kind), std::move(loader)};
}

std::string KindOf(std::type_index type)
{
    auto it = S().loaders.find(type);
    return it == S().loaders.end() ? std::string(type.name()) : it->second.kind;
}

void ReportMissing(std::string_view kind, std::string_view name)
{
    std::pair<std::string, std::string> key{std::string(kind), std::string(name)};
    // Recorded before the event is raised, so a listener that reports the same asset again stops
    // here.
    if (!S().reported.insert(key).second) return;
    Log::Warning("missing {} \"{}\"", kind, name);
    missing.Raise(key.first, key.second);
}

std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path, bool reportMissing)
{
    State& s = S();
    auto loader = s.loaders.find(type);
    if (loader == s.loaders.end()) {
        Log::Error("no loader for resources of type {}", type.name());
        return nullptr;
    }
    // The type is part of the key: one path can be cached as several types, and the unchecked cast
    // in Load relies on the type matching.
    auto key = std::make_pair(type, std::string(path));
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    std::shared_ptr<void> value;
    try {
        value = loader->second.load(path);
    } catch (const std::exception& e) {
        Log::Error("loading {} \"{}\": {}", loader->second.kind, path, e.what());
    }
    // A loader that threw lands here too. Failures are not cached, so the next request runs the
    // loader again.
    if (!value) {
        if (reportMissing) ReportMissing(loader->second.kind, path);
        return nullptr;
    }
    s.cache[key] = value;
    return value;
}

// A count of 1 means that only the cache holds the entry. Passes repeat until one removes nothing.
void UnloadUnused()
{
    // Forgetting an atlas lets go of its sprites, which may then be held by the cache alone.
    while (std::erase_if(S().cache, [](auto& entry) { return entry.second.use_count() == 1; }) > 0) {}
}

void Clear()
{
    S().cache.clear();
    S().reported.clear();
}

}  // namespace Engine::Resources

namespace Engine::detail {
std::shared_ptr<void> LoadResourceErased(const std::type_info& type, std::string_view path, LoadContext* ctx)
{
    // Reporting is left to ctx, which gets the kind and the path; without one the caller just gets
    // null.
    auto value = Resources::LoadErased(type, path, false);
    if (!value && ctx) {
        ctx->Missing(Resources::KindOf(type), path);
        ctx->Error("missing asset \"" + std::string(path) + "\"");
    }
    return value;
}
}  // namespace Engine::detail

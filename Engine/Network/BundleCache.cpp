/*
 * Keeps downloaded bundles on disk as one folder per name holding one file per version, under the
 * temporary cache path. Store checks the names and the bytes before it touches the disk, writes
 * the new version and then removes everything else in that folder. Lookups use lstat at each
 * level, so a link in place of a folder or file counts as not cached. Failures to store are logged
 * and returned as false, and a missing bundle is simply nothing.
 */
#include "Engine/Network/BundleCache.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace Engine {
namespace {

constexpr const char* extension = ".zip";

bool IsRealFolder(const std::string& path)
{
    // Unlike stat, lstat describes a link itself, so a link to a folder is not taken for a folder.
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The folder of one name, made when asked for; nothing when a link or a file stands in the way.
std::optional<std::string> NameFolder(std::string_view name, bool create)
{
    const std::string root = BundleCache::Folder();
    const std::string folder = root + "/" + std::string(name);
    // The root comes first, because mkdir makes one level at a time.
    for (const std::string& path : {root, folder}) {
        if (IsRealFolder(path)) continue;
        struct stat info {};
        // Reached when the path is not a real folder: if lstat still finds something there, a file
        // or link is in the way and is left alone.
        if (!create || ::lstat(path.c_str(), &info) == 0) {
            if (create) Log::Warning("The bundle cache refuses {}: it is not a plain folder", path);
            return std::nullopt;
        }
        // EEXIST is let through, since another thread or process may make the folder after the
        // lstat above.
        if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) {
            Log::Warning("Cannot create the bundle cache folder {}", path);
            return std::nullopt;
        }
    }
    return folder;
}

bool CheckNames(std::string_view name, std::string_view version)
{
    if (BundleCache::IsSafeName(name) && BundleCache::IsSafeName(version)) return true;
    Log::Warning("The bundle name '{}' or version '{}' is not allowed", name, version);
    return false;
}

std::optional<std::string> CachedFile(std::string_view name, std::string_view version)
{
    if (!BundleCache::IsSafeName(name) || !BundleCache::IsSafeName(version)) return std::nullopt;
    const auto folder = NameFolder(name, false);
    if (!folder) return std::nullopt;
    std::string file = *folder + "/" + std::string(version) + extension;
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return file;
}

}  // namespace

bool BundleCache::IsSafeName(std::string_view name)
{
    // Refusing a leading dot rules out "." and ".."; with no slash among the permitted characters,
    // a name stays a single path part. A version such as "1.2.0" passes.
    if (name.empty() || name.size() > 100 || name.front() == '.') return false;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '-' || c == '_';
        if (!plain) return false;
    }
    return true;
}

std::string BundleCache::NameFromUrl(std::string_view url)
{
    // The query goes first, as it may contain slashes of its own: "packs/voices.zip?from=a/b"
    // gives "voices.zip". An address ending in a slash leaves an empty name and so an empty
    // result.
    url = url.substr(0, url.find_first_of("?#"));
    const auto slash = url.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? url : url.substr(slash + 1);
    return IsSafeName(last) ? std::string(last) : std::string();
}

bool BundleCache::IsCached(std::string_view name, std::string_view version)
{
    return CachedFile(name, version).has_value();
}

bool BundleCache::Store(std::string_view name, std::string_view version, std::span<const std::uint8_t> bytes)
{
    if (!CheckNames(name, version)) return false;
    // Checked in memory, so a refused download leaves the stored version as it was.
    if (const std::string problem = Bundle::Check(bytes); !problem.empty()) {
        Log::Warning("The bundle {} version {} is refused: {}", name, version, problem);
        return false;
    }
    const auto folder = NameFolder(name, true);
    if (!folder) return false;
    const std::string keep = std::string(version) + extension;
    try {
        Files::WriteBytes(*folder + "/" + keep, bytes);
    } catch (const FileError& error) {
        Log::Warning("The bundle {} is not cached: {}", name, error.what());
        return false;
    }
    std::error_code error;
    // Old versions go only after the new one is written, so a failed write does not remove them. A
    // leftover that cannot be deleted does not make the store fail.
    for (const auto& entry : std::filesystem::directory_iterator(*folder, error)) {
        if (entry.path().filename() == keep) continue;
        std::error_code ignored;
        std::filesystem::remove_all(entry.path(), ignored);
    }
    return true;
}

std::optional<Bundle> BundleCache::Open(std::string_view name, std::string_view version)
{
    const auto file = CachedFile(name, version);
    if (!file) return std::nullopt;
    // The file goes through the bundle's checks again, since it may have changed on disk since it
    // was stored.
    return Bundle::OpenFile(*file);
}

void BundleCache::Clear(std::string_view name)
{
    // This guards the recursive delete: an empty name would point at the whole cache, and ".." at
    // the folder above it.
    if (!IsSafeName(name)) return;
    std::error_code ignored;
    // A link in place of the folder is removed itself, never followed.
    std::filesystem::remove_all(Folder() + "/" + std::string(name), ignored);
}

void BundleCache::ClearAll()
{
    std::error_code ignored;
    // The root folder goes too; the next Store makes it again.
    std::filesystem::remove_all(Folder(), ignored);
}

std::string BundleCache::Folder()
{
    return Folders::TemporaryCachePath() + "/bundles";
}

}  // namespace Engine

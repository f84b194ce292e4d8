#pragma once
// Reads figure files (a skeleton with its skins and motions) and motion library files, both JSON.
// Whatever is wrong with a file comes back as one "file:line: what" text and no data: nothing
// throws past these functions and nothing half-read is handed on.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class AnimationLibrary;
class SkeletonData;

class SkeletonFile {
public:
    template <class T>
    struct Result {
        std::shared_ptr<T> value;
        std::string error;
        explicit operator bool() const { return value != nullptr; }
    };
    // Finds a motion library a figure names; returns null, with the reason in `error`, when it
    // cannot.
    using LibraryResolver =
        std::function<std::shared_ptr<const AnimationLibrary>(const std::string& name, std::string* error)>;

    static Result<SkeletonData> ParseSkeleton(std::string_view text, const std::string& file,
                                              const LibraryResolver& libraries = {});
    static Result<AnimationLibrary> ParseLibrary(std::string_view text, const std::string& file);

    // The same from a file on disk; these also log the error.
    static Result<SkeletonData> LoadSkeleton(const std::string& path, const LibraryResolver& libraries = {});
    static Result<AnimationLibrary> LoadLibrary(const std::string& path);
};

}  // namespace Engine

#pragma once
// Content by path. The game's content lives under one or more roots (the baked output first, then
// the source content); a resource path names a file under a root without its extension. Each
// resource type has a loader that finds and reads its files; loaded resources are shared and
// cached until unloaded. An asset that is asked for and not there is reported once as missing.

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Engine/World/Event.h"

namespace Engine {

// Plain text content: text tables, settings, records.
struct TextAsset {
    std::string name;
    std::string text;
    std::filesystem::path file;
};

namespace Resources {

void SetRoots(std::vector<std::filesystem::path> roots);
// The main thread's view of the roots; other threads look files up with FindFile, which may run
// while the roots are set.
const std::vector<std::filesystem::path>& Roots();

// The first file `<root>/<prefix><path><extension>` that exists, over roots, prefixes and
// extensions in that order. Paths that climb out of a root are refused.
std::optional<std::filesystem::path> FindFile(std::string_view path, std::initializer_list<std::string_view> extensions,
                                              std::initializer_list<std::string_view> prefixes = {""});
bool IsSafePath(std::string_view path);

using ErasedLoader = std::function<std::shared_ptr<void>(std::string_view path)>;
void RegisterLoaderErased(std::type_index type, std::string kind, ErasedLoader loader);

template <class T>
void RegisterLoader(std::string kind, std::function<std::shared_ptr<T>(std::string_view path)> loader)
{
    RegisterLoaderErased(typeid(T), std::move(kind),
                         [loader](std::string_view p) -> std::shared_ptr<void> { return loader(p); });
}

std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path, bool reportMissing = true);

// A whole file's bytes as text, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// A loader for resources kept in one text file each: finds `path` with one of `extensions`, reads
// it and hands the text to `parse(text, file, error)`, which returns null with `error` set to
// "file:line: what" when the file is bad; that error is logged. Parsed resources remember their
// resource path in `name`.
template <class T>
using TextParser =
    std::function<std::shared_ptr<T>(std::string_view text, const std::string& file, std::string& error)>;
void RegisterTextLoaderErased(
    std::type_index type, std::string kind, std::vector<std::string> extensions,
    std::function<std::shared_ptr<void>(std::string_view, const std::string&, std::string&)> parse,
    std::function<void(void*, std::string_view)> setName);
template <class T>
void RegisterTextLoader(std::string kind, std::vector<std::string> extensions, TextParser<T> parse)
{
    RegisterTextLoaderErased(
        typeid(T), std::move(kind), std::move(extensions),
        [parse](std::string_view text, const std::string& file, std::string& error) -> std::shared_ptr<void> {
            return parse(text, file, error);
        },
        [](void* resource, std::string_view path) { static_cast<T*>(resource)->name = std::string(path); });
}

// Null (and reported as missing) when there is no such resource.
template <class T>
std::shared_ptr<T> Load(std::string_view path)
{
    return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
}
// The same, for code that handles absence itself: nothing is reported.
template <class T>
std::shared_ptr<T> TryLoad(std::string_view path)
{
    return std::static_pointer_cast<T>(LoadErased(typeid(T), path, false));
}

// Forgets cached resources that nothing else holds.
void UnloadUnused();
void Clear();

// Raised with the kind and the name of an asset that was asked for and is not there.
inline Event<const std::string&, const std::string&> missing;
void ReportMissing(std::string_view kind, std::string_view name);
std::string KindOf(std::type_index type);

}  // namespace Resources
}  // namespace Engine

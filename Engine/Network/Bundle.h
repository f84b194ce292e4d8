#pragma once
// A downloadable content bundle: a zip archive of named entries (voices, text tables, pictures) read
// straight into memory, never unpacked to disk. A bundle opens only when every entry name is a plain
// relative path and no entry is a link, so nothing in it can point outside the bundle.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace Engine {

class Bundle {
public:
    // Logs a warning and gives nothing when the file is missing, damaged or unsafe.
    static std::optional<Bundle> OpenFile(const std::string& path);
    // Empty when the bytes are a sound, safe bundle; otherwise why not.
    static std::string Check(std::span<const std::uint8_t> bytes);
    // A plain relative path: no "..", "." or empty parts, no leading slash, backslash or control character.
    static bool IsSafeEntryName(std::string_view name);

    const std::string& Path() const { return path; }
    std::vector<std::string> EntryNames() const;
    bool Has(std::string_view entry) const;
    // Nothing when the entry is absent or cannot be read (a warning says why).
    std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view entry) const;
    std::optional<std::string> ReadText(std::string_view entry) const;

private:
    struct Closer {
        void operator()(zip* archive) const;
    };
    Bundle(std::string path, std::unique_ptr<zip, Closer> archive);

    std::string path;
    std::unique_ptr<zip, Closer> archive;
};

}  // namespace Engine

/*
 * Opens zip archives read-only through a library loaded at run time, and reads their entries into
 * memory. Check judges bytes that are not on disk yet, while OpenFile judges a file and keeps it
 * open; both pass the archive through CheckEntries before accepting it. An open bundle owns its
 * archive handle and frees it through Closer. Reads check the requested name again and trust the
 * recorded size only as an upper limit.
 */
#include "Engine/Network/Bundle.h"

#include "Engine/Core/Log.h"
#include "Engine/Network/ZipLibrary.h"

#include <sys/stat.h>

#include <algorithm>

namespace Engine {
namespace {

// The archive library, once a bundle's way in (Check, OpenFile) has found it open.
const NetworkDetail::ZipLibrary& Z()
{
    return *NetworkDetail::Zip();
}

// Larger entries are refused rather than read, so a damaged or hostile bundle cannot exhaust memory.
constexpr zip_uint64_t maximumEntrySize = 512ull << 20;
constexpr zip_uint64_t readStep = 1ull << 20;

// Empty when every entry of the archive is safe; otherwise the first reason against it.
std::string CheckEntries(zip_t* archive)
{
    const zip_int64_t count = Z().getNumEntries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        // Raw names are the bytes as stored, so the name checked here is the same one that later
        // lookups compare.
        const char* name = Z().getName(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (!name) return fmt::format("entry {} has no name", i);
        if (!Bundle::IsSafeEntryName(name)) return fmt::format("the entry name '{}' is not allowed", name);
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        Z().fileGetExternalAttributes(archive, static_cast<zip_uint64_t>(i), 0, &system, &attributes);
        // For entries made on Unix the upper 16 bits hold the file mode: attributes 0xA1FF0000
        // give mode 0xA1FF, whose type bits 0xA000 mark a symbolic link.
        if (system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK)
            return fmt::format("the entry '{}' is a link", name);
    }
    return {};
}

}  // namespace

void Bundle::Closer::operator()(zip* archive) const
{
    // Discard closes the archive without writing anything back, which suits one opened read-only.
    Z().discard(archive);
}

Bundle::Bundle(std::string path, std::unique_ptr<zip, Closer> archive)
    : path(std::move(path)), archive(std::move(archive))
{
}

bool Bundle::IsSafeEntryName(std::string_view name)
{
    if (name.empty() || name.size() > 1024 || name.front() == '/') return false;
    // A folder entry ends in one slash.
    if (name.back() == '/') name.remove_suffix(1);
    std::size_t start = 0;
    // Running while start equals the size lets an empty last part be seen. "a/b" gives the parts
    // "a" and "b"; "a//" loses one slash above, then yields "a" and an empty part, and is refused.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (const char c : part) {
            // As unsigned, the bytes of UTF-8 letters are 0x80 and above and pass; as signed char
            // they could be negative and count as control characters.
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x20 || u == 0x7f || c == '\\' || c == ':') return false;
        }
        start = end + 1;
    }
    return true;
}

std::string Bundle::Check(std::span<const std::uint8_t> bytes)
{
    if (!NetworkDetail::Zip()) return "the archive library cannot be opened";
    zip_error_t error;
    Z().errorInit(&error);
    // The 0 means the library does not take over the buffer, so the bytes must stay alive until
    // the archive is discarded below.
    zip_source_t* source = Z().sourceBufferCreate(bytes.data(), bytes.size(), 0, &error);
    if (!source) {
        // The message belongs to the error object, so it is copied before errorFini releases it.
        std::string text = Z().errorStrerror(&error);
        Z().errorFini(&error);
        return text;
    }
    zip_t* archive = Z().openFromSource(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        // The archive takes over the source only when opening succeeds; after a failure it is
        // still ours to free.
        Z().sourceFree(source);
        std::string text = fmt::format("not a zip archive ({})", Z().errorStrerror(&error));
        Z().errorFini(&error);
        return text;
    }
    Z().errorFini(&error);
    std::string problem = CheckEntries(archive);
    Z().discard(archive);
    return problem;
}

std::optional<Bundle> Bundle::OpenFile(const std::string& path)
{
    if (!NetworkDetail::Zip()) return std::nullopt;
    int code = 0;
    zip_t* opened = Z().open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!opened) {
        zip_error_t error;
        // Opening by path reports a bare code, which has to be wrapped in an error object to get
        // its message.
        Z().errorInitWithCode(&error, code);
        Log::Warning("Cannot open the bundle {}: {}", path, Z().errorStrerror(&error));
        Z().errorFini(&error);
        return std::nullopt;
    }
    // Owned from here on, so the refusal below also closes the archive.
    std::unique_ptr<zip, Closer> archive(opened);
    if (const std::string problem = CheckEntries(opened); !problem.empty()) {
        Log::Warning("The bundle {} is refused: {}", path, problem);
        return std::nullopt;
    }
    return Bundle(path, std::move(archive));
}

std::vector<std::string> Bundle::EntryNames() const
{
    std::vector<std::string> names;
    const zip_int64_t count = Z().getNumEntries(archive.get(), 0);
    // CheckEntries has already refused archives with a nameless entry, so getName has a name to
    // give for each index.
    for (zip_int64_t i = 0; i < count; ++i)
        names.emplace_back(Z().getName(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW));
    return names;
}

bool Bundle::Has(std::string_view entry) const
{
    return IsSafeEntryName(entry) && Z().nameLocate(archive.get(), std::string(entry).c_str(), ZIP_FL_ENC_RAW) >= 0;
}

// The result is either the whole entry or nothing: a short, long or failed read is dropped, not
// returned in part. An empty entry gives an empty vector, which differs from nothing.
std::optional<std::vector<std::uint8_t>> Bundle::ReadBytes(std::string_view entry) const
{
    if (!IsSafeEntryName(entry)) {
        Log::Warning("The bundle {} was asked for the unsafe entry name '{}'", path, entry);
        return std::nullopt;
    }
    const std::string name(entry);
    const zip_int64_t index = Z().nameLocate(archive.get(), name.c_str(), ZIP_FL_ENC_RAW);
    // An absent entry is an ordinary answer, so it gives no warning.
    if (index < 0) return std::nullopt;
    zip_stat_t info;
    Z().statInit(&info);
    // A size that the archive does not state is refused too, since the loop below needs it as its
    // limit.
    if (Z().statIndex(archive.get(), static_cast<zip_uint64_t>(index), 0, &info) != 0 ||
        !(info.valid & ZIP_STAT_SIZE) || info.size > maximumEntrySize) {
        Log::Warning("The entry {} of the bundle {} is too large or unreadable", name, path);
        return std::nullopt;
    }
    zip_file_t* file = Z().fopenIndex(archive.get(), static_cast<zip_uint64_t>(index), 0);
    if (!file) {
        Log::Warning("Cannot read the entry {} of the bundle {}: {}", name, path, Z().strerror(archive.get()));
        return std::nullopt;
    }
    // The size is only what the archive claims: memory grows with the data that really comes, so a
    // few damaged bytes cannot ask for the whole limit at once.
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(std::min<zip_uint64_t>(info.size, readStep)));
    bool damaged = false;
    while (bytes.size() <= info.size) {
        const std::size_t start = bytes.size();
        // Each read asks for one byte more than is due, so data beyond the claimed size shows up.
        // For a claimed 10 bytes the first read asks for 11: getting 10 leads to one more read
        // that should return 0, and getting 11 ends the loop with a size that does not match.
        bytes.resize(start + static_cast<std::size_t>(std::min<zip_uint64_t>(info.size - start, readStep) + 1));
        const zip_int64_t got = Z().fread(file, bytes.data() + start, bytes.size() - start);
        if (got < 0) damaged = true;
        // Trims the buffer to what really came; a failed read adds nothing.
        bytes.resize(start + static_cast<std::size_t>(std::max<zip_int64_t>(got, 0)));
        if (got <= 0) break;
    }
    Z().fclose(file);
    if (damaged || bytes.size() != info.size) {
        Log::Warning("The entry {} of the bundle {} is damaged", name, path);
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> Bundle::ReadText(std::string_view entry) const
{
    auto bytes = ReadBytes(entry);
    if (!bytes) return std::nullopt;
    // The bytes are taken as they are, with no check or conversion of their encoding.
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace Engine

/*
 * Reads and writes whole files through POSIX calls, turning failed reads and writes into FileError
 * with the system's reason. The text and byte methods share ReadAll and WriteAll, so both kinds of
 * write go through a temporary file that mkstemp makes in the target's folder and that is renamed
 * over the target once flushed. A process killed before the rename leaves the temporary file, and
 * RemoveLeftovers finds it by the same suffix pattern.
 */
#include "Engine/Storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace Engine {
namespace {

// Takes the error number as an argument, so that callers can read errno before clean-up calls such
// as unlink overwrite it.
[[noreturn]] void Fail(std::string_view what, const std::string& path, int error)
{
    throw FileError(fmt::format("Cannot {} {}: {}", what, path, std::strerror(error)));
}

std::string ParentFolder(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Closes the descriptor on every way out.
struct Descriptor {
    // Negative means nothing to close; code that closes the descriptor itself must set this back
    // to -1, or the destructor would close the same number a second time.
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0) ::close(fd);
    }
};

std::string ReadAll(const std::string& path)
{
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) Fail("read", path, errno);
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) Fail("read", path, errno);
    if (S_ISDIR(info.st_mode)) Fail("read", path, EISDIR);
    std::string content;
    // The size is only a hint: the loop reads until read returns 0, so a file that grows or
    // reports size 0 still comes in whole.
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) Fail("read", path, errno);
        if (got == 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    return content;
}

constexpr std::string_view temporarySuffix = ".XXXXXX";

// Whether `name` is `target` followed by a suffix that mkstemp made of temporarySuffix.
bool IsTemporaryOf(std::string_view name, std::string_view target)
{
    if (name.size() != target.size() + temporarySuffix.size() || !name.starts_with(target)) return false;
    name.remove_prefix(target.size());
    if (name.front() != '.') return false;
    for (const char c : name.substr(1))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

void WriteAll(const std::string& path, const char* data, std::size_t size)
{
    // mkstemp replaces the X's in place, so afterwards `temporary` holds the real name that rename
    // and unlink use. It lies in the target's folder because rename cannot cross file systems.
    std::string temporary = path + std::string(temporarySuffix);
    Descriptor file{::mkstemp(temporary.data())};
    if (file.fd < 0) Fail("write", path, errno);
    auto abandon = [&](int error) {
        ::close(file.fd);
        file.fd = -1;
        ::unlink(temporary.c_str());
        Fail("write", path, error);
    };
    ::fchmod(file.fd, 0644);
    // write may take fewer bytes than asked, so the pointer and the size move on by what was
    // taken: 100 bytes of which 60 are taken leave 40 for the next round.
    while (size > 0) {
        const ssize_t put = ::write(file.fd, data, size);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) abandon(errno);
        data += put;
        size -= static_cast<std::size_t>(put);
    }
    // Without the flush a crash just after the rename could leave an empty file under the new name.
    if (::fsync(file.fd) != 0) abandon(errno);
    // The close is checked before the rename because some file systems report a failed write only
    // here.
    if (::close(file.fd) != 0) {
        file.fd = -1;
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail("write", path, error);
    }
    file.fd = -1;
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail("write", path, error);
    }
    // The rename itself lives in the folder's entry list.
    Descriptor folder{::open(ParentFolder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder.fd >= 0) ::fsync(folder.fd);
}

}  // namespace

std::string Files::ReadText(const std::string& path)
{
    return ReadAll(path);
}

std::vector<std::uint8_t> Files::ReadBytes(const std::string& path)
{
    const std::string content = ReadAll(path);
    return {content.begin(), content.end()};
}

void Files::WriteText(const std::string& path, std::string_view text)
{
    WriteAll(path, text.data(), text.size());
}

void Files::WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes)
{
    WriteAll(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void Files::Delete(const std::string& path)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path, errno);
}

int Files::RemoveLeftovers(const std::string& path)
{
    const auto slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    int removed = 0;
    std::error_code error;
    // A folder that cannot be opened gives an empty iteration, so the result is then 0 and not an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(ParentFolder(path), error)) {
        if (!IsTemporaryOf(entry.path().filename().string(), name)) continue;
        std::error_code ignored;
        if (entry.is_regular_file(ignored) && std::filesystem::remove(entry.path(), ignored)) ++removed;
    }
    return removed;
}

void Files::CreateFolder(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw FileError(fmt::format("Cannot create the folder {}: {}", path, error.message()));
}

bool Files::Exists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

}  // namespace Engine

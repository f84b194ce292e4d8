/*
 * Filters links by scheme and hands an accepted one to the desktop's opener as a separate process.
 * OpenUrl consults IsOpenableUrl first, so a refused link never reaches the spawn. The caller does
 * not wait for the opener: a detached thread collects its exit status, so true means only that the
 * process started, not that a page appeared.
 */
#include "Engine/Device/OpenUrl.h"

#include "Engine/Core/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <thread>

extern char** environ;

namespace Engine {
namespace {

constexpr const char* opener = "xdg-open";

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return p == std::tolower(static_cast<unsigned char>(t));
           });
}

}  // namespace

bool IsOpenableUrl(std::string_view url)
{
    if (url.empty() || url.size() > 4096) return false;
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    for (const std::string_view web : {"http://", "https://"}) {
        if (!StartsWithIgnoringCase(url, web)) continue;
        const std::string_view rest = url.substr(web.size());
        return !rest.empty() && rest.front() != '/';
    }
    for (const std::string_view store : {"market://", "itms-apps://"})
        if (StartsWithIgnoringCase(url, store)) return url.size() > store.size();
    return false;
}

bool OpenUrl(std::string_view url)
{
    if (!IsOpenableUrl(url)) {
        Log::Warning("Refused to open the link '{}'", url);
        return false;
    }
    std::string program = opener;
    // The spawn needs writable, null-terminated strings, and a string_view promises neither, hence
    // the copies.
    std::string argument(url);
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself instead of setting errno.
    if (const int error = posix_spawnp(&child, opener, nullptr, nullptr, arguments, environ); error != 0) {
        Log::Warning("Cannot start {} to open {}: {}", opener, url, std::strerror(error));
        return false;
    }
    // The opener ends on its own once it has handed the link on; only its exit status is collected
    // here, so that it leaves no zombie behind.
    std::thread([child] {
        int status = 0;
        // A signal can interrupt the wait before the child has ended, so EINTR means trying again.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    }).detach();
    return true;
}

}  // namespace Engine

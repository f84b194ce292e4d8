#pragma once
// Makes every write past a given size fail as a full disk would, for the life of the object, so that
// tests can break a save half-way through.

#include <sys/resource.h>

#include <csignal>

namespace Engine::Testing {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
        // Without this the process would be killed instead of the write failing.
        : previousHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

}  // namespace Engine::Testing

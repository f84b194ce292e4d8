#include "Engine/Animation/FigureReadAhead.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "Engine/World/Resources.h"

namespace Engine::FigureReadAhead {
namespace {

// A scene shows a handful of figures; two readers read them well within a transition.
constexpr std::size_t readersAtMost = 2;

struct Slot {
    std::filesystem::path file;
    bool done = false;
    SkeletonFile::Result<SkeletonData> result;
};

struct State {
    std::mutex mutex;
    std::condition_variable changed;
    std::unordered_map<std::string, std::shared_ptr<Slot>> slots;
    std::deque<std::shared_ptr<Slot>> queue;
    // Libraries by file: those loaded on the main thread, and those the reader read.
    std::unordered_map<std::string, std::weak_ptr<const AnimationLibrary>> known;
    std::unordered_map<std::string, std::shared_ptr<AnimationLibrary>> read;
    std::vector<std::thread> readers;
    std::size_t idle = 0;
    bool stopping = false;

    ~State();
};

void StopReader(State& s)
{
    std::vector<std::thread> readers;
    {
        std::lock_guard lock(s.mutex);
        s.queue.clear();
        s.slots.clear();
        s.read.clear();
        s.stopping = true;
        readers = std::move(s.readers);
        s.readers.clear();
    }
    s.changed.notify_all();
    for (auto& reader : readers) reader.join();
    std::lock_guard lock(s.mutex);
    s.stopping = false;
}

bool stateGone = false;

State::~State()
{
    StopReader(*this);
    stateGone = true;
}

State& S()
{
    static State state;
    return state;
}

// On the reader, with the lock not held: a library the main thread has, or one read here.
std::shared_ptr<const AnimationLibrary> Library(State& s, const std::string& path, std::string* error)
{
    auto file = Resources::FindFile(path, {".json"});
    if (!file) {
        *error = "no such motion library";
        return nullptr;
    }
    const std::string key = file->string();
    auto held = [&]() -> std::shared_ptr<const AnimationLibrary> {
        if (auto it = s.read.find(key); it != s.read.end()) return it->second;
        if (auto it = s.known.find(key); it != s.known.end()) return it->second.lock();
        return nullptr;
    };
    {
        std::lock_guard lock(s.mutex);
        if (auto library = held()) return library;
    }
    auto text = Resources::ReadFile(*file);
    if (!text) {
        *error = "cannot be read";
        return nullptr;
    }
    auto parsed = SkeletonFile::ParseLibrary(*text, key);
    if (!parsed) {
        *error = parsed.error;
        return nullptr;
    }
    std::lock_guard lock(s.mutex);
    // The main thread may have loaded it meanwhile: one copy of a library is enough.
    if (auto library = held()) return library;
    s.read[key] = parsed.value;
    return parsed.value;
}

void ReadLoop()
{
    // Below the game's own thread: the figures are wanted some frames later, the frames now; but
    // above the page readers, since the pages of a figure are asked for once it is read.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 5);
    State& s = S();
    std::unique_lock lock(s.mutex);
    for (;;) {
        ++s.idle;
        s.changed.wait(lock, [&] { return s.stopping || !s.queue.empty(); });
        --s.idle;
        if (s.stopping) return;
        std::shared_ptr<Slot> slot = std::move(s.queue.front());
        s.queue.pop_front();
        lock.unlock();
        SkeletonFile::Result<SkeletonData> result;
        if (auto text = Resources::ReadFile(slot->file))
            result = SkeletonFile::ParseSkeleton(
                *text, slot->file.string(),
                [&s](const std::string& name, std::string* error) { return Library(s, name, error); });
        else
            result.error = slot->file.string() + ": cannot be read";
        lock.lock();
        slot->result = std::move(result);
        slot->done = true;
        s.changed.notify_all();
#ifdef __GLIBC__
        if (s.queue.empty()) {
            // Reading a figure parses a document many times its size on this thread's own heap
            // arena, which keeps the freed pages: once there is nothing more to read, give them back.
            lock.unlock();
            malloc_trim(0);
            lock.lock();
        }
#endif
    }
}

}  // namespace

void Request(const std::filesystem::path& file)
{
    State& s = S();
    std::lock_guard lock(s.mutex);
    std::string key = file.string();
    if (s.slots.contains(key)) return;
    auto slot = std::make_shared<Slot>();
    slot->file = file;
    s.slots.emplace(std::move(key), slot);
    s.queue.push_back(std::move(slot));
    if (s.idle == 0 && s.readers.size() < readersAtMost) s.readers.emplace_back(ReadLoop);
    s.changed.notify_all();
}

bool Ready(const std::filesystem::path& file)
{
    State& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.slots.find(file.string());
    return it == s.slots.end() || it->second->done;
}

std::optional<SkeletonFile::Result<SkeletonData>> Take(const std::filesystem::path& file)
{
    State& s = S();
    std::unique_lock lock(s.mutex);
    auto it = s.slots.find(file.string());
    if (it == s.slots.end()) return std::nullopt;
    std::shared_ptr<Slot> slot = std::move(it->second);
    s.slots.erase(it);
    // Not begun yet: the caller reads it at once rather than wait behind the other figures.
    if (auto queued = std::find(s.queue.begin(), s.queue.end(), slot); queued != s.queue.end()) {
        s.queue.erase(queued);
        return std::nullopt;
    }
    s.changed.wait(lock, [&] { return slot->done || s.stopping; });
    if (!slot->done) return std::nullopt;
    return std::move(slot->result);
}

std::shared_ptr<AnimationLibrary> TakeLibrary(const std::filesystem::path& file)
{
    State& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.read.find(file.string());
    if (it == s.read.end()) return nullptr;
    auto library = std::move(it->second);
    s.read.erase(it);
    return library;
}

void NoteLibrary(const std::filesystem::path& file, const std::shared_ptr<const AnimationLibrary>& library)
{
    State& s = S();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.known, [](const auto& entry) { return entry.second.expired(); });
    s.known[file.string()] = library;
}

void Stop()
{
    if (!stateGone) StopReader(S());
}

}  // namespace Engine::FigureReadAhead

#include "Engine/Graphics/PageReadAhead.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "Engine/Graphics/PngReader.h"
#include "Engine/World/Time.h"

namespace Engine::PageReadAhead {
namespace {

// Eight of the largest pages: more than any scene shows at once.
constexpr std::int64_t limit = std::int64_t{128} << 20;
constexpr std::size_t readersAtMost = 3;
// A transition's darkening and covered wait, and the first seconds of the scene it brought.
constexpr std::int64_t keepFrames = 150;

struct Slot {
    std::filesystem::path file;
    std::int64_t bytes = 0;
    bool premultiplied = true;
    bool done = false;
    Image image;
};

struct State {
    std::mutex mutex;
    std::condition_variable finished;
    std::unordered_map<std::string, std::shared_ptr<Slot>> slots;
    std::deque<std::shared_ptr<Slot>> queue;
    std::vector<std::thread> readers;
    std::size_t idle = 0;
    std::int64_t held = 0;
    std::int64_t askedFrame = 0;
    bool stopping = false;

    ~State();
};

void StopReaders(State& s)
{
    std::vector<std::thread> readers;
    {
        std::lock_guard lock(s.mutex);
        s.queue.clear();
        s.slots.clear();
        s.held = 0;
        s.stopping = true;
        readers = std::move(s.readers);
        s.readers.clear();
    }
    s.finished.notify_all();
    for (auto& reader : readers) reader.join();
    std::lock_guard lock(s.mutex);
    s.stopping = false;
}

// The state goes at the program's exit, and a renderer kept in a static of its own may go after it
// and ask to stop the readers again: there are none left to stop.
bool stateGone = false;

State::~State()
{
    StopReaders(*this);
    stateGone = true;
}

State& S()
{
    static State state;
    return state;
}

void ReadLoop()
{
    // Below the game's own thread and the rasteriser's: the pages are wanted a few frames later,
    // the frames now.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
    State& s = S();
    std::unique_lock lock(s.mutex);
    for (;;) {
        if (s.stopping) return;
        if (s.queue.empty()) {
            ++s.idle;
            s.finished.wait(lock, [&] { return s.stopping || !s.queue.empty(); });
            --s.idle;
            continue;
        }
        std::shared_ptr<Slot> slot = std::move(s.queue.front());
        s.queue.pop_front();
        lock.unlock();
        Image image = PngReader::Read(slot->file, slot->premultiplied, nullptr);
        lock.lock();
        slot->image = std::move(image);
        slot->done = true;
        s.finished.notify_all();
    }
}

std::string KeyOf(const std::filesystem::path& file, bool premultiplied)
{
    return premultiplied ? file.string() : file.string() + "\n(as in the file)";
}

}  // namespace

void Request(const std::filesystem::path& file, std::int64_t bytes, bool premultiplied)
{
    State& s = S();
    std::lock_guard lock(s.mutex);
    std::string key = KeyOf(file, premultiplied);
    s.askedFrame = Time::FrameCount();
    if (s.slots.contains(key) || s.held + bytes > limit) return;
    auto slot = std::make_shared<Slot>();
    slot->file = file;
    slot->bytes = bytes;
    slot->premultiplied = premultiplied;
    s.slots.emplace(std::move(key), slot);
    s.queue.push_back(std::move(slot));
    s.held += bytes;
    if (s.idle > 0)
        s.finished.notify_all();
    else if (s.readers.size() < readersAtMost)
        s.readers.emplace_back(ReadLoop);
}

std::optional<Image> Take(const std::filesystem::path& file, bool premultiplied)
{
    State& s = S();
    std::unique_lock lock(s.mutex);
    auto it = s.slots.find(KeyOf(file, premultiplied));
    if (it == s.slots.end()) return std::nullopt;
    std::shared_ptr<Slot> slot = std::move(it->second);
    s.slots.erase(it);
    s.held -= slot->bytes;
    // Not begun yet: the caller reads it at once rather than wait behind the other pages.
    if (auto queued = std::find(s.queue.begin(), s.queue.end(), slot); queued != s.queue.end()) {
        s.queue.erase(queued);
        return std::nullopt;
    }
    s.finished.wait(lock, [&] { return slot->done; });
    if (slot->image.Empty()) return std::nullopt;
    return std::move(slot->image);
}

void Drop()
{
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.queue.clear();
    s.slots.clear();
    s.held = 0;
}

void Expire()
{
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (s.slots.empty() || Time::FrameCount() - s.askedFrame <= keepFrames) return;
    s.queue.clear();
    s.slots.clear();
    s.held = 0;
}

std::size_t Waiting()
{
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.slots.size();
}

std::int64_t Limit()
{
    return limit;
}

void Stop()
{
    if (!stateGone) StopReaders(S());
}

}  // namespace Engine::PageReadAhead

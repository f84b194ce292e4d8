/*
 * Collects actions from any thread in a locked queue and runs them in batches on the main thread.
 * A post appends under the lock and raises `pending`; the agent's Update then calls RunQueued,
 * which swaps the queue with a second list and calls the actions from there. A post made on the
 * main thread also makes sure the agent exists, while one from another thread leaves that to the
 * early world step registered here.
 */
#include "Framework/Timing/NextFrameCall.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/World/World.h"
#include "Framework/Debug/CatchedException.h"

namespace Qel {
namespace {

struct Queue {
    std::mutex lock;
    std::vector<Action> queue;
    std::vector<Action> buffer;  // main thread only
    // Tells RunQueued and the early step without locking whether there is work; it is written only
    // under the lock, together with the queue.
    std::atomic<bool> pending{false};
    // The thread whose call to Q() creates the queue counts as the main thread.
    std::thread::id mainThread = std::this_thread::get_id();

    Queue()
    {
        queue.reserve(8);
        buffer.reserve(8);
    }
};

Queue& Q()
{
    static Queue q;
    return q;
}

bool OnMainThread()
{
    return std::this_thread::get_id() == Q().mainThread;
}

void EnsureAgent()
{
    // Making a component is a main-thread operation; a post from elsewhere is picked up by the
    // early step below, which makes the agent on the main thread.
    if (!OnMainThread()) return;
    try {
        NextFrameCall::CheckAgent();
    } catch (...) {
        CatchedException::LogCurrent("NextFrameCall");
    }
}

void SavePreferences()
{
    Engine::Preferences::Save();
}

const bool installed = [] {
    Engine::World::AddSystem(Engine::World::Phase::Early, "NextFrameCall agent", [] {
        if (Q().pending.load(std::memory_order_acquire) && !NextFrameCall::Instance()) EnsureAgent();
    });
    // Actions posted in one run never reach the next.
    Engine::World::AddShutdownHook([] {
        std::lock_guard guard(Q().lock);
        Q().queue.clear();
        Q().pending = false;
    });
    return true;
}();

}  // namespace

void NextFrameCall::Add(Action action)
{
    if (!action) {
        Engine::Log::Error("NextFrameCall Please remove call to empty Action");
        return;
    }
    {
        std::lock_guard guard(Q().lock);
        Q().queue.push_back(std::move(action));
        Q().pending.store(true, std::memory_order_release);
    }
    EnsureAgent();
}

void NextFrameCall::AddOneTimeCall(Action action)
{
    if (!action) {
        Engine::Log::Error("NextFrameCall Please remove call to empty Action");
        return;
    }
    std::lock_guard guard(Q().lock);
    // Search and append happen under one lock, so two threads posting equal actions at once still
    // leave a single entry.
    for (auto& queued : Q().queue)
        if (queued == action) return;
    Q().queue.push_back(std::move(action));
    Q().pending.store(true, std::memory_order_release);
    EnsureAgent();
}

bool NextFrameCall::Contains(const Action& action)
{
    std::lock_guard guard(Q().lock);
    for (auto& queued : Q().queue)
        if (queued == action) return true;
    return false;
}

void NextFrameCall::SavePrefs()
{
    // Passing the same function each time is what lets the equality test find the save already
    // queued.
    AddOneTimeCall(&SavePreferences);
}

void NextFrameCall::RunQueued()
{
    auto& q = Q();
    if (!q.pending.load(std::memory_order_acquire)) return;
    {
        std::lock_guard guard(q.lock);
        if (q.queue.empty()) return;
        // Both lists keep their room, so a steady stream of posts allocates nothing.
        q.buffer.swap(q.queue);
        // Lowered under the same lock as the swap, so a post that follows raises it again and is
        // not lost.
        q.pending.store(false, std::memory_order_release);
    }
    // The lock is free by now, so an action may post. With A and B queued and A posting C, this
    // call runs A and B, and C stays in the queue for the next call.
    for (auto& action : q.buffer) {
        try {
            action();
        } catch (...) {
            CatchedException::LogCurrent("NextFrameCall");
        }
    }
    q.buffer.clear();
}

}  // namespace Qel

/*
 * Keeps the list of started routines and resumes each when its wait is over. Awaiting a routine
 * links the two promises as parent and child, so an entry holds the outermost coroutine while
 * Resume continues the innermost and climbs back as children finish. The timed and conditional
 * awaitables write their wait into the promise; Tick tests those waits, except EndOfFrame, which
 * TickEndOfFrame serves. A stop destroys a suspended chain at once, but a running one only after
 * it gives control back.
 */
#include "Engine/World/Routine.h"

#include <vector>

#include "Engine/World/Guard.h"
#include "Engine/World/Object.h"
#include "Engine/World/Time.h"

namespace Engine {

namespace detail {
void ClearWait(RoutinePromise& p)
{
    p.wait = WaitKind::None;
    delete std::exchange(p.predicate, nullptr);
}
}  // namespace detail

namespace {

using detail::RoutineCoroutine;
using detail::WaitKind;

// Held by unique_ptr so that its address survives when a routine starts another and the list
// grows. ownerPtr is only compared, never read through; owner tells whether the object is alive.
// While running is set, the coroutine is on the call stack and must not be destroyed.
struct Entry {
    RoutineCoroutine top;
    std::shared_ptr<detail::RoutineState> state;
    std::shared_ptr<detail::Anchor> owner;
    const Object* ownerPtr = nullptr;
    bool running = false;
};

std::vector<std::unique_ptr<Entry>> entries;

RoutineCoroutine Innermost(RoutineCoroutine h)
{
    while (h.promise().child) h = h.promise().child;
    return h;
}

void Finish(Entry& e)
{
    e.state->finished = true;
    if (e.top) {
        e.top.destroy();
        e.top = {};
    }
}

// Resumes the innermost routine of the chain and carries completions up to the routines that
// await them. Returns false when the whole chain has finished.
bool Resume(Entry& e)
{
    RoutineCoroutine h = Innermost(e.top);
    e.running = true;
    for (;;) {
        // Cleared before resuming, since the routine sets its next wait during resume.
        detail::ClearWait(h.promise());
        h.resume();
        // Stop was called while the chain ran; Finish below ends it now that control is back.
        if (e.state->stopRequested) break;
        if (!h.done()) break;
        RoutineCoroutine parent = h.promise().parent;
        if (!parent) {
            if (auto ex = h.promise().exception) {
                try {
                    std::rethrow_exception(ex);
                } catch (...) {
                    LogCurrentException("Routine");
                }
            }
            e.running = false;
            Finish(e);
            return false;
        }
        // The parent continues in this same pass, so a finished child costs no extra frame.
        parent.promise().child = {};
        h = parent;  // the parent's await_resume passes on the child's failure
    }
    e.running = false;
    if (e.state->stopRequested) {
        Finish(e);
        return false;
    }
    return true;
}

bool Ready(detail::RoutinePromise& p)
{
    switch (p.wait) {
    case WaitKind::None: return true;
    case WaitKind::NextFrame: return Time::FrameCount() > p.frame;
    case WaitKind::EndOfFrame: return false;
    // The frame test makes even Seconds(0) wait: awaited in frame 10, it resumes in frame 11 at
    // the earliest.
    case WaitKind::ScaledUntil: return Time::FrameCount() > p.frame && Time::TimeSinceStart() >= p.until;
    case WaitKind::RealUntil: return Time::FrameCount() > p.frame && Time::RealtimeSinceStartup() >= p.until;
    case WaitKind::Predicate: {
        // Starts as true, so a condition that throws ends the wait rather than failing again every
        // frame.
        bool ready = true;
        Guarded("Routine condition", [&] { ready = (*p.predicate)(); });
        return ready;
    }
    }
    return true;
}

bool OwnerGone(const Entry& e)
{
    return e.owner && !e.owner->alive;
}

void TickPass(bool endOfFrame)
{
    // Routines started during the pass already ran their first step; they are looked at next frame.
    std::size_t count = entries.size();
    for (std::size_t i = 0; i < count && i < entries.size(); ++i) {
        Entry& e = *entries[i];
        // Must come first: a finished entry has no coroutine left for Innermost to follow.
        if (e.state->finished) continue;
        if (OwnerGone(e) || e.state->stopRequested) {
            Finish(e);
            continue;
        }
        auto& p = Innermost(e.top).promise();
        bool ready = endOfFrame ? p.wait == WaitKind::EndOfFrame : Ready(p);
        if (ready) Resume(e);
    }
    std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return e->state->finished && !e->running; });
}

}  // namespace

bool Routine::await_suspend(RoutineCoroutine parent)
{
    parent.promise().child = handle_;
    handle_.promise().parent = parent;
    handle_.resume();
    // When the child is done within its first step, returning false continues the parent at once.
    if (handle_.done()) {
        parent.promise().child = {};
        return false;
    }
    return true;
}

void Routine::await_resume()
{
    if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

void RoutineHandle::Stop()
{
    Routines::Stop(*this);
}

void RoutineHandle::await_suspend(RoutineCoroutine h) const
{
    // The copy keeps the state alive if the handle goes away. Only completion is seen: the other
    // routine's failure is logged by Resume, not passed on.
    auto state = state_;
    h.promise().SetPredicate(new std::function<bool()>([state] { return state->finished; }));
}

void Seconds::await_suspend(RoutineCoroutine h) const
{
    h.promise().wait = WaitKind::ScaledUntil;
    h.promise().until = Time::TimeSinceStart() + seconds_;
    h.promise().frame = Time::FrameCount();
}

void RealSeconds::await_suspend(RoutineCoroutine h) const
{
    h.promise().wait = WaitKind::RealUntil;
    h.promise().until = Time::RealtimeSinceStartup() + seconds_;
    h.promise().frame = Time::FrameCount();
}

void NextFrame::await_suspend(RoutineCoroutine h) const
{
    h.promise().wait = WaitKind::NextFrame;
    h.promise().frame = Time::FrameCount();
}

void EndOfFrame::await_suspend(RoutineCoroutine h) const
{
    h.promise().wait = WaitKind::EndOfFrame;
}

bool Until::await_ready() const
{
    bool ready = false;
    Guarded("Routine condition", [&] { ready = (*condition_)(); });
    // The condition is freed here when it already holds; otherwise await_suspend hands it to the
    // promise, which then deletes it.
    if (ready) delete std::exchange(condition_, nullptr);
    return ready;
}

void Until::await_suspend(RoutineCoroutine h) const
{
    h.promise().SetPredicate(std::exchange(condition_, nullptr));
}

namespace Routines {

RoutineHandle Start(Routine routine, const Object* owner)
{
    auto state = std::make_shared<detail::RoutineState>();
    RoutineHandle handle(state);
    if (!routine.Valid()) {
        state->finished = true;
        return handle;
    }
    auto entry = std::make_unique<Entry>();
    entry->top = routine.Take();
    entry->state = state;
    if (owner) {
        entry->owner = owner->Anchor();
        entry->ownerPtr = owner;
    }
    Entry& e = *entry;
    // Listed before its first step, so that a Stop made during that step finds it.
    entries.push_back(std::move(entry));
    Resume(e);
    return handle;
}

void Stop(const RoutineHandle& handle)
{
    for (auto& e : entries) {
        if (RoutineHandle(e->state) == handle && !e->state->finished) {
            e->state->stopRequested = true;
            if (!e->running) Finish(*e);
        }
    }
}

// A null owner matches the routines started without one.
void StopOwnedBy(const Object* owner)
{
    for (auto& e : entries) {
        if (e->ownerPtr == owner && !e->state->finished) {
            e->state->stopRequested = true;
            if (!e->running) Finish(*e);
        }
    }
}

void StopAll()
{
    // Finished entries may still be listed until the next pass; Finish does nothing more to them.
    for (auto& e : entries) {
        e->state->stopRequested = true;
        if (!e->running) Finish(*e);
    }
}

std::size_t RunningCount()
{
    std::size_t n = 0;
    for (auto& e : entries)
        if (!e->state->finished) ++n;
    return n;
}

void Tick()
{
    TickPass(false);
}
void TickEndOfFrame()
{
    TickPass(true);
}

}  // namespace Routines
}  // namespace Engine

/*
 * Turns each kind of wait into a routine that finishes when the wait is over. A caller awaits
 * Once, and before another round calls Rearm, which matters only to the restartable kind because
 * the others start afresh inside Once.
 */
#include "Framework/Timing/WaitInstruction.h"

#include "Engine/World/AsyncOperation.h"
#include "Engine/World/Time.h"

namespace Qel {

// The deadline is set at construction, not when waiting begins: made at 10 with a delay of 2, it
// is 12 even if the routine starts at 11.
WaitRealtime::WaitRealtime(float d) : waitTime(Engine::Time::RealtimeSinceStartup() + d), delay(d) {}

bool WaitRealtime::KeepWaiting() const
{
    return Engine::Time::RealtimeSinceStartup() < waitTime;
}

void WaitRealtime::Restart()
{
    waitTime = Engine::Time::RealtimeSinceStartup() + delay;
}

WaitInstruction WaitInstruction::ForRoutine(Engine::RoutineHandle handle)
{
    WaitInstruction w(Kind::Routine, 0);
    w.routine_ = std::move(handle);
    return w;
}

WaitInstruction WaitInstruction::ForOperation(std::shared_ptr<Engine::AsyncOperation> operation)
{
    WaitInstruction w(Kind::Operation, 0);
    w.operation_ = std::move(operation);
    return w;
}

WaitInstruction WaitInstruction::Realtime(float delay)
{
    WaitInstruction w(Kind::Realtime, delay);
    // Copies of the instruction share this wait, so restarting it through one moves the deadline
    // for all of them.
    w.realtime_ = std::make_shared<WaitRealtime>(delay);
    return w;
}

void WaitInstruction::Rearm()
{
    if (realtime_) realtime_->Restart();
}

Engine::Routine WaitInstruction::Once()
{
    switch (kind_) {
    case Kind::ScaledSeconds: {
        Engine::Seconds wait(seconds_);
        co_await wait;
        break;
    }
    case Kind::RealSeconds: {
        Engine::RealSeconds wait(seconds_);
        co_await wait;
        break;
    }
    case Kind::EndOfFrame: {
        Engine::EndOfFrame wait;
        co_await wait;
        break;
    }
    case Kind::Routine: {
        Engine::RoutineHandle handle = routine_;
        if (handle.IsRunning()) {
            co_await handle;
        } else {
            Engine::NextFrame next;
            co_await next;
        }
        break;
    }
    case Kind::Operation: {
        auto operation = operation_;
        if (operation && !operation->IsDone()) {
            co_await *operation;
        } else {
            Engine::NextFrame next;
            co_await next;
        }
        break;
    }
    case Kind::Realtime: {
        auto wait = realtime_;
        // The frame is waited before the clock is tested, so a zero or past deadline still costs
        // one frame and a repeating wait cannot spin.
        do {
            Engine::NextFrame next;
            co_await next;
        } while (wait->KeepWaiting());
        break;
    }
    }
}

}  // namespace Qel

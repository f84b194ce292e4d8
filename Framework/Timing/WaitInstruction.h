#pragma once
// What a timed call waits for, each time round: seconds of scaled game time, seconds of real
// time, the end of the frame, a running routine, an asynchronous operation, or a restartable
// real-time wait (WaitRealtime). RoutineHost's waits and the delayed calls are built on it.

#include <memory>

#include "Engine/World/Routine.h"

namespace Engine {
class AsyncOperation;
}

namespace Qel {

// A real-time wait that can be armed again: it holds a routine until the real clock reaches
// `waitTime`; Restart sets that to now plus `delay`.
struct WaitRealtime {
    float waitTime = 0;
    float delay = 0;

    explicit WaitRealtime(float delay);
    bool KeepWaiting() const;
    void Restart();
};

class WaitInstruction {
public:
    enum class Kind { ScaledSeconds, RealSeconds, EndOfFrame, Routine, Operation, Realtime };

    static WaitInstruction Scaled(float seconds) { return {Kind::ScaledSeconds, seconds}; }
    static WaitInstruction Real(float seconds) { return {Kind::RealSeconds, seconds}; }
    static WaitInstruction EndOfFrame() { return {Kind::EndOfFrame, 0}; }
    static WaitInstruction ForRoutine(Engine::RoutineHandle handle);
    static WaitInstruction ForOperation(std::shared_ptr<Engine::AsyncOperation> operation);
    static WaitInstruction Realtime(float delay);

    Kind GetKind() const { return kind_; }
    float SecondsToWait() const { return seconds_; }

    // Waits once. A routine or operation that is over already still costs a frame, so that a
    // repeating wait on one cannot spin within a frame.
    Engine::Routine Once();
    // Arms the wait again for the next round: a restartable wait restarts.
    void Rearm();

private:
    WaitInstruction(Kind kind, float seconds) : kind_(kind), seconds_(seconds) {}

    Kind kind_;
    float seconds_;
    Engine::RoutineHandle routine_;
    std::shared_ptr<Engine::AsyncOperation> operation_;
    std::shared_ptr<WaitRealtime> realtime_;
};

}  // namespace Qel

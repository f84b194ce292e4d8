#pragma once
// Moves a number or a 3D vector linearly to a target at a steady speed, one step a frame,
// telling a listener every step: the service panels and the language panel animate with it.
// Run it as a routine; set-up calls chain.
//
//     auto fade = DoSmoothInstruction(0.f, 1.f, 0.3f, {this, &Self::SetAlpha}).SetUnscaleTime(true);
//     StartRoutine(fade.Run());
//
// The instruction is a handle: copies share one state, and the running routine keeps it alive.

#include <memory>
#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/World/Routine.h"
#include "Framework/Events/Delegate.h"

namespace Qel {

class DoSmoothInstruction {
public:
    struct State {
        Engine::Vec3 startValue;
        Engine::Vec3 current;
        Engine::Vec3 target;
        float multiplier = 0;  // units a second; 0 jumps to the target
        bool likeVector = false;
        bool unscaledTime = false;
        int loopCount = 0;  // further runs; negative for endless
        bool likeYoyo = false;
        std::vector<Action> complete;
        Delegate<void(float)> changeFloat;
        Delegate<void(Engine::Vec3)> changeVector;
    };

    // A duration of 0 or less puts the value at the target at once.
    DoSmoothInstruction(float current, float target, float duration, Delegate<void(float)> onChange);
    DoSmoothInstruction(Engine::Vec3 current, Engine::Vec3 target, float duration,
                        Delegate<void(Engine::Vec3)> onChange);

    // Runs after the completions added before it.
    DoSmoothInstruction& OnComplete(Action action);
    DoSmoothInstruction& SetUnscaleTime(bool unscaled);
    // 0 and 1 mean one run, 3 three runs, -1 endless; a yoyo run travels back the way it came.
    DoSmoothInstruction& SetLoop(int loopCount, bool likeYoyo);
    // Exchanges the value and the target, so that the run goes the other way.
    DoSmoothInstruction& From();

    // One step with this frame's time; false once the last run has ended.
    bool MoveNext();
    // Steps once a frame until done; the first step runs at once.
    Engine::Routine Run() const;

    const State& Values() const { return *state_; }

private:
    static Engine::Routine Steps(std::shared_ptr<State> state);
    static bool Step(State& s);

    std::shared_ptr<State> state_;
};

}  // namespace Qel

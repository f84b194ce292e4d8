#pragma once
// Calls an action after a delay, or repeatedly: the timing the game uses most. Invoke's calls are
// bound to the current scene unless made undestroyable; DelayedCall's live for the run unless
// asked otherwise. A call whose owner or receiver has been destroyed never happens, and a call
// shorter than the current frame runs on the next frame (it then has no handle to stop).
//
//     DelayedCallHandler::Invoke(this, {this, &Self::ShowHint}, 2.f);
//     auto ticking = DelayedCallHandler::InvokeRepeating(this, [this] { Tick(); }, 1.f, true);
//     DelayedCallHandler::StopDelayedCall(ticking);

#include "Engine/World/Routine.h"
#include "Framework/Events/Delegate.h"

namespace Engine {
class Object;
}

namespace Qel {

class DelayedCallHandler {
public:
    // Throws std::invalid_argument naming "callback" when it is empty.
    static Engine::RoutineHandle Invoke(const Engine::Object* owner, Action callback, float time, bool realtime = false,
                                        bool undestroyable = false);
    // The first call after `repeatRate` seconds, then one every `repeatRate` seconds after the
    // previous one. Throws std::invalid_argument for an empty callback or a rate of 0 or below.
    static Engine::RoutineHandle InvokeRepeating(const Engine::Object* owner, Action callback, float repeatRate,
                                                 bool realtime = false, bool undestroyable = false);
    // After `t` seconds of real time, on the global host unless `undestroyable` is false.
    static Engine::RoutineHandle DelayedCall(Action callback, float t, bool undestroyable = true);
    // After `t` seconds of scaled game time.
    static Engine::RoutineHandle DelayedCallScaled(Action callback, float t, bool undestroyable = true);
    static void StopDelayedCall(const Engine::RoutineHandle& handle);
};

}  // namespace Qel

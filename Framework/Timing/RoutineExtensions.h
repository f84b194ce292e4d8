#pragma once
// Conveniences on a running routine's handle: stop it, or call something once it has finished.

#include "Framework/Timing/RoutineHost.h"

namespace Qel::RoutineExtensions {

inline void Kill(const Engine::RoutineHandle& handle)
{
    RoutineHost::Stop(handle);
}

inline Engine::RoutineHandle OnComplete(const Engine::RoutineHandle& handle, Action complete, bool bindOnScene = true)
{
    return RoutineHost::Start(WaitInstruction::ForRoutine(handle), std::move(complete), bindOnScene, false);
}

}  // namespace Qel::RoutineExtensions

/*
 * Checks and binds callbacks, then hands them to the routine host, which does the waiting. Invoke
 * alone has a second path, the next-frame queue, for delays too short to wait for. The returned
 * handle is what StopDelayedCall needs.
 */
#include "Framework/Timing/DelayedCallHandler.h"

#include <stdexcept>

#include "Engine/World/Time.h"
#include "Framework/Timing/NextFrameCall.h"
#include "Framework/Timing/RoutineHost.h"

namespace Qel {

Engine::RoutineHandle DelayedCallHandler::Invoke(const Engine::Object* owner, Action callback, float time,
                                                 bool realtime, bool undestroyable)
{
    if (!callback) throw std::invalid_argument("Value cannot be null. (Parameter 'callback')");
    callback.BindTo(owner);
    // Zero and negative delays come here too. In a frame of 0.016 seconds a delay of 0.01 is
    // queued, while 0.02 starts a routine.
    if (time < Engine::Time::DeltaTime()) {
        NextFrameCall::Add(std::move(callback));
        return {};
    }
    return RoutineHost::Start(RoutineHost::Wait(time, std::move(callback), false, realtime), !undestroyable);
}

Engine::RoutineHandle DelayedCallHandler::InvokeRepeating(const Engine::Object* owner, Action callback,
                                                          float repeatRate, bool realtime, bool undestroyable)
{
    if (!callback) throw std::invalid_argument("Value cannot be null. (Parameter 'callback')");
    // Written as a negation so that NaN is refused along with zero and negative rates.
    if (!(repeatRate > 0)) throw std::invalid_argument("cannot be zero (Parameter 'repeat_rate')");
    callback.BindTo(owner);
    return RoutineHost::Start(RoutineHost::Wait(repeatRate, std::move(callback), true, realtime), !undestroyable);
}

Engine::RoutineHandle DelayedCallHandler::DelayedCall(Action callback, float t, bool undestroyable)
{
    // No owner is taken here, so nothing beyond what the callback already carries ties it to an
    // object.
    return RoutineHost::Start(WaitInstruction::Real(t), std::move(callback), !undestroyable, false);
}

Engine::RoutineHandle DelayedCallHandler::DelayedCallScaled(Action callback, float t, bool undestroyable)
{
    return RoutineHost::Start(WaitInstruction::Scaled(t), std::move(callback), !undestroyable, false);
}

void DelayedCallHandler::StopDelayedCall(const Engine::RoutineHandle& handle)
{
    RoutineHost::Stop(handle);
}

}  // namespace Qel

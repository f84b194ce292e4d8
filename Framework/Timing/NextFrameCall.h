#pragma once
// Runs posted actions once, on the next frame, on the main thread, in the order they were posted.
// It is the one framework entry that other threads may call. A throwing action is logged with the
// prefix "NextFrameCall" and the others still run; an action posted while the frame's actions run
// waits for the next frame. Saves of the preferences are coalesced here to one per frame.

#include "Framework/Events/Delegate.h"
#include "Framework/Host/AgentObject.h"

namespace Qel {

class NextFrameCall : public AgentObject<NextFrameCall> {
    ENGINE_COMPONENT(NextFrameCall, AgentObject<NextFrameCall>)
public:
    // Any thread.
    static void Add(Action action);
    // The same, unless an equal action is queued already. Any thread.
    static void AddOneTimeCall(Action action);
    static bool Contains(const Action& action);
    // Writes the preferences on the next frame, once however often it is asked for.
    static void SavePrefs();

    // The per-frame step; public for a host that steps it by hand.
    static void RunQueued();

protected:
    void Update() override { RunQueued(); }
};

}  // namespace Qel

#pragma once
// Tells when the screen turns between landscape and portrait. It listens only where the screen
// may turn by itself both ways; elsewhere (the desktop's window, an app locked to one
// orientation) subscribing adds nothing. The component is off while nobody listens.

#include "Framework/Events/SafeEvent.h"
#include "Framework/Host/AgentObject.h"

namespace Qel {

class OrientationMonitor : public AgentObject<OrientationMonitor> {
    ENGINE_COMPONENT(OrientationMonitor, AgentObject<OrientationMonitor>)
public:
    static void OnOrientationChanged(Action listener);
    static void RemoveListener(const Action& listener);
    // The orientation last seen (read when the monitor was made, then while somebody listens).
    static bool IsLandscape();
    // Whether the screen is landscape now: wider than high.
    static bool CheckLandscapeOrientation();

    // Which orientations the screen may turn to by itself. The simulated phone turns both ways
    // unless the project is portrait only; the desktop's window does not turn.
    static void SetAutorotation(bool toLandscape, bool toPortrait);
    static bool AutorotatesBothWays();

    bool landscape = true;

protected:
    void AgentAwake() override;
    void Update() override;
};

}  // namespace Qel

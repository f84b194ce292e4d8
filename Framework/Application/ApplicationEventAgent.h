#pragma once
// Relays the application's pause, focus and quit as the framework's exception-safe events, and
// saves the preferences when the application quits. The agent lives on the service object from
// the first subscription on; removing a listener never creates it.

#include "Framework/Events/SafeEvent.h"
#include "Framework/Host/AgentObject.h"

namespace Qel {

class ApplicationEventAgent : public AgentObject<ApplicationEventAgent> {
    ENGINE_COMPONENT(ApplicationEventAgent, AgentObject<ApplicationEventAgent>)
public:
    using BoolListener = Delegate<void(bool)>;

    static void OnPause(BoolListener listener);
    static void RemovePause(const BoolListener& listener);
    static void OnFocus(BoolListener listener);
    static void RemoveFocus(const BoolListener& listener);
    static void OnQuit(Action listener);
    static void RemoveQuit(const Action& listener);

protected:
    void AgentAwake() override;

private:
    void ApplicationPaused(bool paused);
    void ApplicationFocused(bool focused);
    void ApplicationQuit();

    static inline SafeEvent<void(bool)> applicationPause;
    static inline SafeEvent<void(bool)> applicationFocus;
    static inline SafeEvent<void()> applicationQuit;
};

}  // namespace Qel

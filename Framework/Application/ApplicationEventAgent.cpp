/*
 * Passes the device's pause, focus and quit signals on to static events. Each subscription first
 * makes sure the agent exists, and the agent connects to the device signals when it awakes.
 * Removal works on the static events alone and so needs no agent.
 */
#include "Framework/Application/ApplicationEventAgent.h"

#include "Engine/Device/Device.h"
#include "Engine/Storage/Preferences.h"

namespace Qel {

void ApplicationEventAgent::OnPause(BoolListener listener)
{
    CheckAgent();
    applicationPause += std::move(listener);
}

void ApplicationEventAgent::RemovePause(const BoolListener& listener)
{
    applicationPause -= listener;
}

void ApplicationEventAgent::OnFocus(BoolListener listener)
{
    CheckAgent();
    applicationFocus += std::move(listener);
}

void ApplicationEventAgent::RemoveFocus(const BoolListener& listener)
{
    applicationFocus -= listener;
}

void ApplicationEventAgent::OnQuit(Action listener)
{
    CheckAgent();
    applicationQuit += std::move(listener);
}

void ApplicationEventAgent::RemoveQuit(const Action& listener)
{
    applicationQuit -= listener;
}

void ApplicationEventAgent::AgentAwake()
{
    // These three connections feed the events; a listener added above is reached only through
    // them.
    Listen(Engine::Device::pauseChanged, &Self::ApplicationPaused);
    Listen(Engine::Device::focusChanged, &Self::ApplicationFocused);
    Listen(Engine::Device::quitRequested, &Self::ApplicationQuit);
}

void ApplicationEventAgent::ApplicationPaused(bool paused)
{
    if (applicationPause) applicationPause.Invoke(paused);
}

void ApplicationEventAgent::ApplicationFocused(bool focused)
{
    if (applicationFocus) applicationFocus.Invoke(focused);
}

// Listeners run before the save, so preferences they write while the application quits are stored
// as well.
void ApplicationEventAgent::ApplicationQuit()
{
    if (applicationQuit) applicationQuit.Invoke();
    // The preferences reach the disk whatever the listeners did.
    Engine::Preferences::Save();
}

}  // namespace Qel

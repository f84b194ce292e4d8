/*
 * Compares the screen's shape each frame with the one last stored and raises an event when they
 * differ. A choice made through SetAutorotation overrides the default derived from the device and
 * the settings, and subscribing depends on the result.
 */
#include "Framework/Application/OrientationMonitor.h"

#include <optional>
#include <utility>

#include "Engine/Device/Device.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Screen.h"
#include "Framework/Startup/QelSettings.h"

namespace Qel {
namespace {
SafeEvent<void()> changed;
Engine::RunStatic<std::optional<std::pair<bool, bool>>> autorotation;
}  // namespace

void OrientationMonitor::SetAutorotation(bool toLandscape, bool toPortrait)
{
    autorotation = std::pair{toLandscape, toPortrait};
}

bool OrientationMonitor::AutorotatesBothWays()
{
    if (const auto& both = *autorotation) return both->first && both->second;
    return Engine::Device::IsMobile() && !QelSettings::Settings().portrait_orientation_only;
}

bool OrientationMonitor::CheckLandscapeOrientation()
{
    // A square screen, such as 800 by 800, counts as portrait.
    return Engine::Screen::Width() > Engine::Screen::Height();
}

void OrientationMonitor::OnOrientationChanged(Action listener)
{
    // The test is made once, at subscription: a listener turned away here is not picked up by a
    // later SetAutorotation.
    if (!listener || !AutorotatesBothWays()) return;
    CheckAgent();
    // AgentAwake leaves the component off while the event is still empty, so it is switched on
    // explicitly.
    Instance()->SetEnabled(true);
    changed += std::move(listener);
}

void OrientationMonitor::RemoveListener(const Action& listener)
{
    changed -= listener;
    if (!changed)
        if (auto* agent = Instance()) agent->SetEnabled(false);
}

bool OrientationMonitor::IsLandscape()
{
    CheckAgent();
    return Instance()->landscape;
}

void OrientationMonitor::AgentAwake()
{
    landscape = CheckLandscapeOrientation();
    SetEnabled(static_cast<bool>(changed));
}

void OrientationMonitor::Update()
{
    if (!changed) return;
    bool now = CheckLandscapeOrientation();
    if (now == landscape) return;
    // Stored before the call, so a listener that asks IsLandscape gets the new orientation.
    landscape = now;
    changed.Invoke();
}

}  // namespace Qel

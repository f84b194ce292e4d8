/*
 * Shows the plug while the device reports no reachability and hides it otherwise. OnEnable
 * refreshes once and starts the repeating check, and OnDisable stops it through the handle kept in
 * action.
 */
#include "Framework/Network/NoInternetPlug.h"

#include "Engine/Device/Device.h"
#include "Engine/World/GameObject.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Timing/DelayedCallHandler.h"

namespace Qel {

void NoInternetPlug::Reflect(Engine::Schema<NoInternetPlug>& s)
{
    s.Field("plug", &Self::plug).Field("forAssetBundlesOnly", &Self::forAssetBundlesOnly);
}

void NoInternetPlug::OnEnable()
{
    // Leaving here keeps the plug as it was and starts no repeating call.
    if (forAssetBundlesOnly && !QelSettings::Settings().asset_bundle_storage_enabled) return;
    Refresh();
    action = DelayedCallHandler::InvokeRepeating(this, {this, &Self::Refresh}, 1.f);
}

void NoInternetPlug::OnDisable()
{
    DelayedCallHandler::StopDelayedCall(action);
    action = {};
}

bool NoInternetPlug::IsChecking() const
{
    return action.IsRunning();
}

void NoInternetPlug::Refresh()
{
    if (plug) plug->SetActive(Engine::Device::InternetReachability() == Engine::NetworkReachability::NotReachable);
}

ENGINE_REGISTER_COMPONENT(NoInternetPlug);

}  // namespace Qel

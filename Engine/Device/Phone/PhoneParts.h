#pragma once
// The simulated phone's services, made by the phone. Private to the device area.

#include <memory>

namespace Engine {

class SimulatedPhone;
class RemoteConfigService;
class AnalyticsService;
class EngineAnalyticsService;

std::unique_ptr<RemoteConfigService> MakeSimulatedRemoteConfig(SimulatedPhone& phone);
std::unique_ptr<AnalyticsService> MakeRecordingAnalytics(SimulatedPhone& phone);
std::unique_ptr<EngineAnalyticsService> MakeRecordingEngineAnalytics(SimulatedPhone& phone);
// Registers the phone's plug-in classes with the native bridge.
void RegisterSimulatedPlugins(SimulatedPhone& phone);

}  // namespace Engine

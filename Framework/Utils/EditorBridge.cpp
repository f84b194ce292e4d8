/*
 * Answers the platform question from the running device and the bundle question from the settings,
 * ignoring the platform passed.
 */
#include "Framework/Utils/EditorBridge.h"

#include "Engine/Device/Device.h"
#include "Framework/Store/ConstSettings.h"

namespace Qel::Utility {

Engine::RuntimePlatform EditorBridge::GetTargetPlatform()
{
    return Engine::Device::Platform();
}

std::string EditorBridge::GetApplicationBundle(Engine::RuntimePlatform)
{
    return ConstSettings::ApplicationBundle();
}

}  // namespace Qel::Utility

#include "Framework/Localization/InitLocalization.h"

#include <memory>

#include "Engine/Device/Device.h"
#include "Engine/World/Startup.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Framework/Localization/LocalizationResources.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Startup/StartupHooks.h"

namespace Qel::Localization {

void InitLocalization::Init()
{
    StartupHooks::Done("InitLocalization");
    // With bundles on, a phone's bundle storage installs itself instead; the desktop opens no
    // connection and keeps the shipped voices.
    if (QelSettings::Settings().asset_bundle_storage_enabled && Engine::Device::IsMobile()) return;
    LocalizationManager::Initialize(std::make_shared<LocalizationResources>(), Languages::Language::None);
}

namespace {
void StartLocalization()
{
    InitLocalization::Init();
}
ENGINE_STARTUP_HOOK(AfterSceneLoad, StartLocalization);
}  // namespace

}  // namespace Qel::Localization

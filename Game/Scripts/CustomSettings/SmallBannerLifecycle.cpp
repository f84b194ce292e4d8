/*
 * Puts the game's own scene tables in front of the framework's banner rules: each query looks its
 * scene up here first and falls back to the base class when the name is not listed. A start-up
 * hook at the bottom installs the class.
 */
#include "Game/Scripts/CustomSettings/SmallBannerLifecycle.h"

#include "Engine/World/Startup.h"
#include "Framework/Startup/StartupHooks.h"

namespace Game {

bool SmallBannerLifecycle::IsVisibleOnScene(const std::string& scene_name)
{
    if (not_allowed_scenes.count(scene_name)) return false;
    return SmallBannerAdLifecycle::IsVisibleOnScene(scene_name);
}

Qel::ADS::Core::BannerPosition SmallBannerLifecycle::GetPositionOnScene(const std::string& scene_name)
{
    // Looked up with find, since operator[] would insert a position for every unlisted scene.
    auto found = position_override_scenes.find(scene_name);
    if (found != position_override_scenes.end()) return found->second;
    return SmallBannerAdLifecycle::GetPositionOnScene(scene_name);
}

void SmallBannerLifecycle::StaticStartup()
{
    Qel::StartupHooks::Done("SmallBannerLifecycle");
    Qel::ADS::Core::BaseBannerLifecycle::Install<SmallBannerLifecycle>();
}

namespace {
void InstallBannerRules()
{
    try {
        SmallBannerLifecycle::StaticStartup();
    } catch (const Qel::StartupHooks::SkipStartupHook&) {
        // the project switched the start-up hooks off
    }
}
ENGINE_STARTUP_HOOK(AfterSceneLoad, InstallBannerRules);
}  // namespace

}  // namespace Game

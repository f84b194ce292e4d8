/*
 * Turns scene changes into screen-sleep settings by way of the offer interface, as a side effect
 * of the questions the offers are asked.
 */
#include "Framework/Scenes/SleeplessSceneBaseOffer.h"

#include "Engine/Device/Device.h"

namespace Qel::SceneManagement {

void SleeplessSceneBaseOffer::SetNeverSleep(bool never)
{
    Engine::Device::SetScreenSleep(never ? Engine::SleepTimeout::Never : Engine::SleepTimeout::OneMinute);
}

bool SleeplessSceneBaseOffer::IsNotSleep(const std::string& target)
{
    auto* scenes = SleeplessScenes();
    return scenes && scenes->count(target);
}

bool SleeplessSceneBaseOffer::IsEmpty()
{
    if (IsNeverSleepScreen()) {
        // Sets the screen awake once for all scenes; answering empty then leaves no per-scene rule
        // to apply.
        SetNeverSleep(true);
        return true;
    }
    auto* scenes = SleeplessScenes();
    return !scenes || scenes->empty();
}

bool SleeplessSceneBaseOffer::IsValid()
{
    auto* scenes = SleeplessScenes();
    if (scenes && !scenes->empty()) return true;
    // Without scenes the one-minute timeout is restored.
    SetNeverSleep(false);
    return false;
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current, const std::string& target)
{
    // Staying in the same scene leaves the current setting alone.
    if (target != current) SetNeverSleep(IsNotSleep(target));
    return OfferReply::Skipped;
}

}  // namespace Qel::SceneManagement

/*
 * Runs the level as one timed routine: a delay, the spawning share, the remainder, then the end.
 * The progress tween runs beside those waits over the same levelDuration, so bar and routine
 * finish together. Spawner, basket and bar are each optional, and the clock keeps going without
 * them.
 */
#include "Game/Scripts/Activities/Collecting/LevelEndChecker.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Interface/Image.h"
#include "Engine/World/GameObject.h"
#include "Game/Scripts/Activities/Collecting/Basket.h"
#include "Game/Scripts/Activities/Collecting/CollectingSpawner.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"
#include "Game/Scripts/Examinations/FirstCabinet/FirstCabinetProgress.h"

namespace Game {

void LevelEndChecker::Reflect(Engine::Schema<LevelEndChecker>& s)
{
    s.Field("scene", &Self::scene)
        .Field("initialDelay", &Self::initialDelay)
        .Field("levelDuration", &Self::levelDuration)
        .Field("spawner", &Self::spawner)
        .Field("basket", &Self::basket)
        .Field("progress", &Self::progress)
        .Field("winPanel", &Self::winPanel)
        .Field("counter", &Self::counter);
}

void LevelEndChecker::Start()
{
    if (auto* bar = progress.Get()) bar->fillAmount = 0;
    StartRoutine(Run());
}

Engine::Routine LevelEndChecker::Run()
{
    co_await Engine::Seconds(initialDelay);
    if (auto* bar = progress.Get()) {
        Engine::Ref<Engine::UI::Image> fill = bar;
        // If the image is gone, the getter answers with the tween's end value and the setter does
        // nothing.
        Engine::Tween::To([fill] { return fill ? fill->fillAmount : 1.f; },
                          [fill](float amount) {
                              if (auto* image = fill.Get()) image->fillAmount = amount;
                          },
                          1, levelDuration)
            .SetEase(Engine::Ease::Linear)
            .SetLink(gameObject());
    }
    // With the default 30 seconds and a share of 0.85, spawning stops after 25.5 seconds, and the
    // last 4.5 leave falling items time to be caught.
    co_await Engine::Seconds(spawnShare * levelDuration);
    if (auto* source = spawner.Get()) source->Stop();
    co_await Engine::Seconds((1 - spawnShare) * levelDuration);
    if (auto* hand = basket.Get()) hand->SetEnabled(false);
    ended = true;
    SceneLoader::LeaveTo(scene);
    if (auto* mark = FirstCabinetProgress::Instance()) mark->Passed = true;
}

ENGINE_REGISTER_COMPONENT(LevelEndChecker);

}  // namespace Game

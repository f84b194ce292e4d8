/*
 * Keeps one copy of the component reachable through Instance(): Awake lets the first to arrive
 * claim the slot.
 */
#include "Game/Scripts/Examinations/FirstCabinet/FirstCabinetProgress.h"

#include "Engine/World/RunStatic.h"
#include "Engine/World/SceneManager.h"

namespace Game {

namespace {
Engine::RunStatic<Engine::Ref<FirstCabinetProgress>> instance;
}  // namespace

FirstCabinetProgress* FirstCabinetProgress::Instance()
{
    return instance->Get();
}

void FirstCabinetProgress::Awake()
{
    if (instance->Get() && instance->Get() != this) {
        Engine::Destroy(gameObject());
        return;
    }
    *instance = this;
    // The whole tree is kept from its root, not this object alone.
    Engine::SceneManager::DontDestroyOnLoad(gameObject().Root());
}

void FirstCabinetProgress::OnDestroy()
{
    // A turned-away copy ends here too and must leave the kept one's slot alone.
    if (instance->Get() == this) *instance = nullptr;
}

ENGINE_REGISTER_COMPONENT(FirstCabinetProgress);

}  // namespace Game

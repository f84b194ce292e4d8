#include "Game/Scripts/Interface/PulsePauseManager.h"

#include "Engine/Animation/TweenSequence.h"
#include "Engine/Core/Log.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Time.h"
#include "Framework/Application/PauseManager.h"

namespace Game {

void PulsePauseManager::OnEnable()
{
    _scale = {1, 1, 1};
    wait = StartRoutine(WaitThenPulse());
}

void PulsePauseManager::OnDisable()
{
    StopRoutine(wait);
    pulse.Kill();
    _scale = {1, 1, 1};
    // A beat cut short would leave the button swollen the next time it shows.
    gameObject().SetLocalScale(_scale);
}

Engine::Routine PulsePauseManager::WaitThenPulse()
{
    float until = Engine::Time::RealtimeSinceStartup() + WaitSeconds;
    auto ready = Engine::Until(
        [until] { return Qel::PauseManager::IsPaused() || Engine::Time::RealtimeSinceStartup() >= until; });
    co_await ready;
    StartPulse();
}

void PulsePauseManager::StartPulse()
{
    auto& self = gameObject();
    pulse = Engine::Sequence::Create()
                .Append(Engine::Tween::Scale(self, _scale * 1.2f, BeatSeconds))
                .Append(Engine::Tween::Scale(self, _scale, BeatSeconds))
                .Append(Engine::Tween::Scale(self, _scale * 1.1f, BeatSeconds))
                .Append(Engine::Tween::Scale(self, _scale, BeatSeconds))
                .Append(Engine::Tween::Scale(self, _scale, RestSeconds))
                .SetLoops(-1)
                .SetUpdate(true)
                .SetLink(self);
    // The tooltip is meant for a child who stopped playing, not for one who opened the pause panel.
    if (!Qel::PauseManager::IsPaused()) Engine::Log::Info("Show Tooltip now.");
}

ENGINE_REGISTER_COMPONENT(PulsePauseManager);

}  // namespace Game

/*
 * Starts a scale tween in each OnEnable and keeps its handle for OnDisable, which has to kill it:
 * two of the loops have no end and the third restarts itself.
 */
#include "Game/Scripts/Interface/PulseComponents.h"

#include "Engine/Animation/TweenSequence.h"

namespace Game {

void ScaleAnimation::OnEnable()
{
    auto* target = _any.Get();
    if (!target) target = &gameObject();
    _animation = Engine::Tween::Scale(*target, 1.1f, 0.35f).SetLoops(-1, Engine::LoopType::Yoyo);
}

void ScaleAnimation::OnDisable()
{
    _animation.Kill();
}

void ButtonPulsation::OnEnable()
{
    Cycle();
}

void ButtonPulsation::Cycle()
{
    Engine::Ref<ButtonPulsation> self(this);
    // Four yoyo loops are up, down, up, down, so the pulse ends at the scale it began from; with
    // the delay a cycle lasts 1.5 + 4 * 0.5 = 3.5 s.
    pulse = Engine::Tween::Scale(gameObject(), 1.1f, 0.5f)
                .SetDelay(1.5f)
                .SetLoops(4, Engine::LoopType::Yoyo)
                .OnComplete([self] {
                    if (auto* s = self.Get(); s && s->IsActiveAndEnabled()) s->Cycle();
                });
}

void ButtonPulsation::OnDisable()
{
    pulse.Kill();
}

void PlayButton::OnEnable()
{
    // The rest is part of the sequence and repeats with it: 4 * 0.4 + 2 = 3.6 s a round.
    pulse = Engine::Sequence::Create()
                .Append(Engine::Tween::Scale(gameObject(), _scaleVector, 0.4f).SetLoops(4, Engine::LoopType::Yoyo))
                .AppendInterval(2)
                .SetLoops(-1);
}

void PlayButton::OnDisable()
{
    pulse.Kill();
}

ENGINE_REGISTER_COMPONENT(ScaleAnimation);
ENGINE_REGISTER_COMPONENT(ButtonPulsation);
ENGINE_REGISTER_COMPONENT(PlayButton);

}  // namespace Game

/*
 * Starts up to three independent linear tweens with the component: one runs once, the other two
 * loop without end.
 */
#include "Game/Scripts/Activities/Collecting/WinPanelAnimation.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Interface/Image.h"
#include "Engine/World/GameObject.h"

namespace Game {

void WinPanelAnimation::Reflect(Engine::Schema<WinPanelAnimation>& s)
{
    s.Field("mainPanel", &Self::mainPanel)
        .Field("mainPanelScaleTime", &Self::mainPanelScaleTime)
        .Field("image", &Self::image)
        .Field("maxScale", &Self::maxScale)
        .Field("scaleDuration", &Self::scaleDuration);
}

void WinPanelAnimation::Start()
{
    // Grows to scale 1 from whatever scale the panel has, so the entrance shows only if that is
    // smaller.
    if (auto* panel = mainPanel.Get())
        Engine::Tween::Scale(*panel, 1, mainPanelScaleTime).SetEase(Engine::Ease::Linear);
    // This swell and the fade below share scaleDuration, so the halo is fully clear just as it
    // reaches full size.
    Engine::Tween::Scale(gameObject(), maxScale, scaleDuration).SetEase(Engine::Ease::Linear).SetLoops(-1);
    if (auto* halo = image.Get())
        Engine::Tween::Fade(*halo, 0, scaleDuration).SetEase(Engine::Ease::Linear).SetLoops(-1);
}

ENGINE_REGISTER_COMPONENT(WinPanelAnimation);

}  // namespace Game

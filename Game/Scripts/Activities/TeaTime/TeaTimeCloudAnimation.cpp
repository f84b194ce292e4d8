/*
 * Scales the cloud with a one-time sequence whose last callback starts an endless punch on the
 * inner body. Show restarts the pair from zero size, and Hide stops both before it switches the
 * object off.
 */
#include "Game/Scripts/Activities/TeaTime/TeaTimeCloudAnimation.h"

#include "Engine/Animation/Tween.h"
#include "Engine/World/GameObject.h"

namespace Game {

void TeaTimeCloudAnimation::Reflect(Engine::Schema<TeaTimeCloudAnimation>& s)
{
    s.Field("scaleInDuration", &Self::scaleInDuration)
        .Field("scaleInValue", &Self::scaleInValue)
        .Field("scaleInEase", &Self::scaleInEase)
        .Field("scaleOutDuration", &Self::scaleOutDuration)
        .Field("scaleOutEase", &Self::scaleOutEase)
        .Field("innerCloud", &Self::innerCloud)
        .Field("scaleChange", &Self::scaleChange)
        .Field("animationSpeed", &Self::animationSpeed)
        .Method("Show", &Self::Show)
        .Method("Hide", &Self::Hide);
}

void TeaTimeCloudAnimation::Show()
{
    auto& cloud = gameObject();
    sequence.Kill();
    breathing.Kill();
    // With the default values the cloud grows from 0 to 1.15 in 0.3 s and settles to 1 in 0.2 s,
    // so the breathing starts after 0.5 s.
    cloud.SetLocalScale({0, 0, 1});
    Engine::Ref<Engine::GameObject> inner = innerCloud;
    float change = scaleChange, speed = animationSpeed;
    sequence =
        Engine::Sequence::Create()
            .Append(Engine::Tween::Scale(cloud, {scaleInValue, scaleInValue, 1}, scaleInDuration).SetEase(scaleInEase))
            .Append(Engine::Tween::Scale(cloud, {1, 1, 1}, scaleOutDuration).SetEase(scaleOutEase))
            .AppendCallback([this, inner, change, speed] {
                if (auto* body = inner.Get())
                    breathing = Engine::Tween::PunchScale(*body, {change, change, 0}, speed, 0, 1)
                                    .SetEase(Engine::Ease::Linear)
                                    .SetLoops(-1);
            });
    sequence.SetLink(cloud);
    cloud.SetActive(true);
}

void TeaTimeCloudAnimation::Hide()
{
    sequence.Kill(true);
    // This kill comes after the sequence's, so a breathing tween that the sequence's callback has
    // started is stopped too.
    breathing.Kill();
    // The breathing can stop in mid-swing, so the body's scale is put back for the next Show.
    if (auto* body = innerCloud.Get()) body->SetLocalScale({1, 1, 1});
    gameObject().SetActive(false);
}

ENGINE_REGISTER_COMPONENT(TeaTimeCloudAnimation);

}  // namespace Game

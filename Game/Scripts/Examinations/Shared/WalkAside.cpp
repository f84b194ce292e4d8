#include "Game/Scripts/Examinations/Shared/WalkAside.h"

#include <cmath>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Ref.h"

namespace Game {

Engine::Tween WalkAside::To(Engine::SkeletonAnimation& figure, float x)
{
    auto& body = figure.gameObject();
    // A walk asked for while another is on its way takes over from it.
    Engine::Tweens::Kill(body);
    float from = body.Position().x;
    // Figures face left; a turn of 180 degrees about y mirrors one to face right.
    body.SetLocalEulerAngles({0, x > from ? 180.f : 0.f, 0});
    figure.SetAnimation(0, "walk", true);
    Engine::Ref<Engine::SkeletonAnimation> walker(&figure);
    return Engine::Tween::MoveX(body, x, std::abs(x - from) / speed).SetEase(Engine::Ease::Linear).OnComplete([walker] {
        if (auto* f = walker.Get()) {
            f->gameObject().SetLocalEulerAngles({0, 0, 0});
            f->SetAnimation(0, "idel", true);
        }
    });
}

}  // namespace Game

#include "Game/Scripts/Activities/TeaTime/TeaBox.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/World/GameObject.h"

namespace Game {

void TeaBox::Awake()
{
    restScale = gameObject().LocalScale();
}

void TeaBox::SetInteractable(bool value)
{
    Base::SetInteractable(value);
    // The lid wobbles while the box waits, so a child sees where to start.
    auto& object = gameObject();
    Engine::Tweens::Kill(object);
    object.SetLocalScale(restScale);
    if (value)
        Engine::Tween::PunchScale(object, {0.06f * restScale.x, 0.06f * restScale.y, 0}, 1.2f, 2, 1).SetLoops(-1);
}

void TeaBox::OnPress()
{
    if (!CanInteract()) return;
    Base::OnPress();
    PickTea();
}

void TeaBox::PickTea()
{
    SetInteractable(false);
    tapOn.Raise();
}

ENGINE_REGISTER_COMPONENT(TeaBox);

}  // namespace Game

/*
 * Flies a stamp from where it was made to the tagged destination and hands its picture to the
 * slot. StampController reads GetSprite on contact and calls OnCertificateCollision if the picture
 * fits, which hides the stamp and finishes the operation.
 */
#include "Game/Scripts/State/Card/MovableStamp.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/World/FieldCodec.h"

namespace Game {

void MovableStamp::Reflect(Engine::Schema<MovableStamp>& s)
{
    s.Field("spriteRenderer", &Self::spriteRenderer);
}

void MovableStamp::Awake()
{
    Base::Awake();
    posStart = gameObject().Position();
}

void MovableStamp::StartOperationAction()
{
    // Tweens left from an earlier flight would go on moving the stamp after it is put back at its
    // start.
    Engine::Tweens::Kill(gameObject());
    gameObject().SetPosition(posStart);
    gameObject().SetLocalScale({0, 0, 0});
    posDestination = Engine::GameObject::FindWithTag(destinationTag);
    Base::StartOperationAction();
    FlyTo(posDestination ? posDestination->Position() : Engine::Vec3{}, flySeconds);
}

void MovableStamp::SetSprite(std::shared_ptr<Engine::Sprite> picture)
{
    if (spriteRenderer) spriteRenderer->sprite = std::move(picture);
}

std::shared_ptr<Engine::Sprite> MovableStamp::GetSprite() const
{
    // Without a renderer the result is null, which the slot treats as a wrong stamp.
    return spriteRenderer ? spriteRenderer->sprite : nullptr;
}

void MovableStamp::OnCertificateCollision()
{
    gameObject().SetActive(false);
    FinishOperationAction();
}

ENGINE_REGISTER_COMPONENT(MovableStamp);

}  // namespace Game

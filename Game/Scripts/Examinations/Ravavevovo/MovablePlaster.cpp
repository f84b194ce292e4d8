#include "Game/Scripts/Examinations/Ravavevovo/MovablePlaster.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/World/FieldCodec.h"
#include "Framework/Timing/DelayedCallHandler.h"

namespace Game {

void MovablePlaster::Reflect(Engine::Schema<MovablePlaster>& s)
{
    s.Field("spriteRenderer", &Self::spriteRenderer);
}

void MovablePlaster::StartOperationAction()
{
    posDestination = Engine::GameObject::FindWithTag(destinationTag);
    landed = false;
    TriggerEnable(true);
    ScaleTo(flyingScale, growSeconds);
    FlyTo(posDestination ? posDestination->Position() : Engine::Vec3{}, flySeconds);
}

void MovablePlaster::SetSprite(std::shared_ptr<Engine::Sprite> picture)
{
    if (spriteRenderer) spriteRenderer->sprite = std::move(picture);
}

std::shared_ptr<Engine::Sprite> MovablePlaster::GetSprite() const
{
    return spriteRenderer ? spriteRenderer->sprite : nullptr;
}

void MovablePlaster::OnCharacterCollision()
{
    // The flight is asked for twice by the scene; the patient is touched once.
    if (landed) return;
    landed = true;
    gameObject().SetActive(false);
    // On the scene's timer: this object is now switched off.
    Qel::DelayedCallHandler::Invoke(nullptr, {this, [this] { FinishOperationAction(); }}, finishDelay);
}

ENGINE_REGISTER_COMPONENT(MovablePlaster);

}  // namespace Game

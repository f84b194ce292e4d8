/*
 * Sends the lollipop to the patient in a chain of tweens: Action shrinks it to flight size, Fly
 * moves it to the destination object, and the arrival hides it and raises onCharacter, which makes
 * the patient start on it. A skin picked meanwhile changes just the sprite.
 */
#include "Game/Scripts/Examinations/FirstCabinet/CandieMovable.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/World/FieldCodec.h"
#include "Game/Scripts/Examinations/FirstCabinet/CandieButtonController.h"

namespace Game {

void CandieMovable::OnEnable()
{
    AItemFirstCabinetController::OnEnable();
    ListenWhileEnabled(CandieButtonController::tapOn, &Self::OnSkin);
}

void CandieMovable::Action()
{
    AItemFirstCabinetController::Action();
    Engine::Tween::Scale(gameObject(), {flightScale, flightScale, 1}, growSeconds).OnComplete([this] { Fly(); });
}

void CandieMovable::Fly()
{
    // Looked up at take-off. If the object is missing, the lollipop stays where it is at flight
    // size and onCharacter is not raised.
    posInCharacter = Engine::GameObject::FindByName(destinationName);
    if (!posInCharacter) {
        Engine::Log::Error("{} finds no \"{}\" to fly to", gameObject().Path(), destinationName);
        return;
    }
    Engine::Tween::Move(gameObject(), posInCharacter->Position(), flightSeconds).OnComplete([this] {
        // Hidden by its scale, with the object left active, so it goes on listening for skins.
        gameObject().SetLocalScale({0, 0, 1});
        SetTouchable(false);
        onCharacter.Raise();
    });
}

void CandieMovable::BackAction()
{
    // Breaks the chain at whatever stage it is, so a lollipop sent back in flight does not still
    // arrive and raise onCharacter.
    Engine::Tweens::Kill(gameObject());
    Engine::Tween::Scale(gameObject(), 0.f, growSeconds);
}

void CandieMovable::PunchScale()
{
    AItemFirstCabinetController::PunchScale();
    Throb(1);
}

void CandieMovable::OnSkin(std::shared_ptr<Engine::Sprite> picture)
{
    if (spriteRenderer) spriteRenderer->sprite = std::move(picture);
}

void CandieMovable::Reflect(Engine::Schema<CandieMovable>& s)
{
    s.Field("spriteRenderer", &Self::spriteRenderer);
}

ENGINE_REGISTER_COMPONENT(CandieMovable);

}  // namespace Game

/*
 * Gives out the ingredient's picture as a shared pointer, which is null when the image is missing
 * or has no sprite.
 */
#include "Game/Scripts/Activities/TeaTime/TeaItemUIController.h"

#include "Engine/Interface/Image.h"

namespace Game {

void TeaItemUIController::Reflect(Engine::Schema<TeaItemUIController>& s)
{
    s.Field("image", &Self::image).Field("index", &Self::index);
}

std::shared_ptr<Engine::Sprite> TeaItemUIController::ImageSprite() const
{
    auto* picture = image.Get();
    return picture ? picture->sprite : nullptr;
}

ENGINE_REGISTER_COMPONENT(TeaItemUIController);

}  // namespace Game

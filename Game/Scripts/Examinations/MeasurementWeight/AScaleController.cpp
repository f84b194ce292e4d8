/*
 * Dresses the scale's pictures in the skin that a button tap delivers, as long as the display is
 * enabled.
 */
#include "Game/Scripts/Examinations/MeasurementWeight/AScaleController.h"

#include <algorithm>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Scripts/Examinations/MeasurementWeight/Scales4ButtonController.h"

namespace Game {

void AScaleController::Reflect(Engine::Schema<AScaleController>& s)
{
    s.Field("sprites", &Self::sprites);
}

void AScaleController::SetSprites(const Sprites& skin)
{
    // A skin of 3 sprites on 2 pictures sets indices 0 and 1 and ignores the third.
    for (std::size_t i = 0; i < std::min(skin.size(), sprites.size()); ++i)
        if (auto* renderer = sprites[i].Get()) renderer->sprite = skin[i];
}

void AScaleController::OnEnable()
{
    ListenWhileEnabled(Scales4ButtonController::tapOn, &Self::SetSprites);
}

ENGINE_REGISTER_COMPONENT(AScaleController);

}  // namespace Game

/*
 * Lifts the tea's surface with a tween of its local y, so `maxYposition` is a height relative to
 * the surface's parent and holds wherever the cup stands.
 */
#include "Game/Scripts/Activities/TeaTime/TeaCup.h"

#include "Engine/Animation/Tween.h"
#include "Engine/World/GameObject.h"

namespace Game {

void TeaCup::Reflect(Engine::Schema<TeaCup>& s)
{
    s.Field("tea", &Self::tea)
        .Field("maxYposition", &Self::maxYposition)
        .Field("teaMovementDuration", &Self::teaMovementDuration)
        .Method("MoveTea", &Self::MoveTea);
}

void TeaCup::MoveTea()
{
    if (auto* surface = tea.Get()) Engine::Tween::LocalMoveY(*surface, maxYposition, teaMovementDuration);
}

ENGINE_REGISTER_COMPONENT(TeaCup);

}  // namespace Game

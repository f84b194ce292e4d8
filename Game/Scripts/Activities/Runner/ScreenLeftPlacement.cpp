/*
 * Sets only the object's x, to the left edge plus `distance`, and keeps its y and z: an edge at
 * -9.6 and a distance of 2 give -7.6.
 */
#include "Game/Scripts/Activities/Runner/ScreenLeftPlacement.h"

#include "Engine/World/GameObject.h"
#include "Game/Scripts/Activities/Runner/RunnerScreen.h"

namespace Game {

void ScreenLeftPlacement::OnEnable()
{
    Place();
}

void ScreenLeftPlacement::Update()
{
    Place();
}

void ScreenLeftPlacement::Place()
{
    auto p = gameObject().Position();
    gameObject().SetPosition({RunnerScreen::Left() + distance, p.y, p.z});
}

ENGINE_REGISTER_COMPONENT(ScreenLeftPlacement);

}  // namespace Game

#include "Game/Scripts/Activities/Collecting/CollectingSceneController.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/World/GameObject.h"
#include "Game/Scripts/Activities/Collecting/BasketTrigger.h"

namespace Game {

void CollectingSceneController::OnEnable()
{
    ListenWhileEnabled(BasketTrigger::caught, &Self::OnCaught);
}

void CollectingSceneController::Start()
{
    GetCharacters();
    patient = SetCharacter();
}

void CollectingSceneController::OnCaught(int)
{
    auto* figure = patient ? patient->GetComponent<Engine::SkeletonAnimation>() : nullptr;
    // A cheer already under way is not started again, so quick catches never make it stutter.
    if (!figure || figure->CurrentName() == "joy") return;
    figure->SetAnimation(0, "joy", false);
    figure->AddAnimation(0, "idel", true, 0);
}

ENGINE_REGISTER_COMPONENT(CollectingSceneController);

}  // namespace Game

/*
 * Builds the rider's animation names from a reaction number and the subclass's word, and plays
 * them on track 0.
 */
#include "Game/Scripts/Activities/Runner/ARunnerHousePersController.h"

#include <fmt/format.h>

#include "Engine/Animation/SkeletonAnimation.h"

namespace Game {

// Reaction 5 with the word "bexo" plays "run_telega_5_bexo" once; it stays on that clip until Idle
// restores the loop numbered 1.
void ARunnerHousePersController::Once(int reaction)
{
    auto* a = animator.Get();
    if (!a || !*Word()) return;
    track = a->SetAnimation(0, fmt::format("run_telega_{}_{}", reaction, Word()), false);
}

void ARunnerHousePersController::Idle()
{
    auto* a = animator.Get();
    if (!a || !*Word()) return;
    track = a->SetAnimation(0, fmt::format("run_telega_1_{}", Word()), true);
}

ENGINE_REGISTER_COMPONENT(ARunnerHousePersController);
ENGINE_REGISTER_COMPONENT(BexoRunnerController);
ENGINE_REGISTER_COMPONENT(UlmishRunnerController);
ENGINE_REGISTER_COMPONENT(TarvoRunnerController);
ENGINE_REGISTER_COMPONENT(MabbleRunnerController);

}  // namespace Game

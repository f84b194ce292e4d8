/*
 * Ties the patient to the vision test's events: joy at the finish and at right answers, sadness at
 * wrong ones, and the walk out once the test says so.
 */
#include "Game/Scripts/Examinations/TestingVision/TestingVisionCharacter.h"

#include "Engine/Animation/Tween.h"
#include "Framework/UI/GetScreen.h"
#include "Game/Scripts/Examinations/TestingVision/TestingVisionController.h"

namespace Game {

void TestingVisionCharacter::OnEnable()
{
    ListenWhileEnabled(TestingVisionController::onFinish, &Self::OnFinish);
    ListenWhileEnabled(TestingVisionController::onFinishGoExit, &Self::GoToExit);
    ListenWhileEnabled(TestingVisionController::right, &Self::Joy);
    ListenWhileEnabled(TestingVisionController::wrong, &Self::Sad);
}

// Walks at an even pace to a point `walkOutBeyond` past the left edge of the screen, so that the
// figure ends up out of view.
void TestingVisionCharacter::GoToExit()
{
    WalkOut(0, Qel::GetScreen::Left() - walkOutBeyond).SetEase(Engine::Ease::Linear);
}

ENGINE_REGISTER_COMPONENT(TestingVisionCharacter);

}  // namespace Game

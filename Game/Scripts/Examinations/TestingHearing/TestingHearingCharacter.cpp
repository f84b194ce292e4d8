/*
 * Ties the patient's reactions to the hearing test's static events, so neither object needs a
 * reference to the other. Each subscription lasts while the component is enabled.
 */
#include "Game/Scripts/Examinations/TestingHearing/TestingHearingCharacter.h"

#include "Engine/Animation/Tween.h"
#include "Engine/World/Screen.h"
#include "Game/Scripts/Examinations/TestingHearing/TestingHearingController.h"

namespace Game {

void TestingHearingCharacter::OnEnable()
{
    ListenWhileEnabled(TestingHearingController::onFinish, &Self::OnFinish);
    ListenWhileEnabled(TestingHearingController::onFinishGoExit, &Self::GoToExit);
    ListenWhileEnabled(TestingHearingController::right, &Self::Joy);
    ListenWhileEnabled(TestingHearingController::wrong, &Self::Sad);
}

void TestingHearingCharacter::GoToExit()
{
    // The screen's right edge in world units, so the walk ends beyond it at any screen width.
    float right = Engine::Screen::ScreenToWorld({static_cast<float>(Engine::Screen::Width()), 0}).x;
    WalkOut(180, right + walkOutBeyond);
}

ENGINE_REGISTER_COMPONENT(TestingHearingCharacter);

}  // namespace Game

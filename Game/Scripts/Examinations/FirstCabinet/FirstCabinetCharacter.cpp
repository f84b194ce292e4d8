/*
 * Turns the visit's events into the patient's poses and sounds. A touch on the organ, beanbag or
 * duck cancels the pending delayed call, asks for a pose and schedules a fall back into fear, so
 * the pose holds while touches keep coming within backToFearSeconds. The lollipop poses have no
 * such timer and last until another event replaces them. OnFinish sets the finish flag, which
 * closes the way back to fear, and leads through a joy pose to ExitWalk.
 */
#include "Game/Scripts/Examinations/FirstCabinet/FirstCabinetCharacter.h"

#include <array>

#include <fmt/format.h>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/World/Random.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/Examinations/FirstCabinet/BeanbagButtonController.h"
#include "Game/Scripts/Examinations/FirstCabinet/CandieButtonController.h"
#include "Game/Scripts/Examinations/FirstCabinet/CandieMovable.h"
#include "Game/Scripts/Examinations/FirstCabinet/FirstCabinetController.h"
#include "Game/Scripts/Examinations/FirstCabinet/FirstCabinetProgress.h"

namespace Game {

namespace {
const std::array<const char*, 3> joyPoses{"sit_joy", "sit_joy2", "sit_joy3"};
constexpr const char* lollipopSlot = "lollipop";
constexpr const char* beanbagSlot = "beanbag";

bool Passed()
{
    // Without a progress object the visit counts as not passed, so the patient starts out
    // frightened.
    auto* progress = FirstCabinetProgress::Instance();
    return progress && progress->Passed;
}

const char* RandomJoy()
{
    // Relies on Range leaving out its upper bound: three poses give the indices 0 to 2.
    return joyPoses[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(joyPoses.size())))];
}
}  // namespace

void FirstCabinetCharacter::Reflect(Engine::Schema<FirstCabinetCharacter>& s)
{
    s.Field("animator", &Self::animator).Field("charIndex", &Self::charIndex).Field("offsetY", &Self::offsetY);
}

void FirstCabinetCharacter::OnEnable()
{
    ListenWhileEnabled(FirstCabinetController::sharmankaTapOn, &Self::OnSharmanka);
    ListenWhileEnabled(FirstCabinetController::beanbagTapOn, &Self::OnBeanbag);
    ListenWhileEnabled(FirstCabinetController::mouseTapOn, &Self::OnMouse);
    ListenWhileEnabled(FirstCabinetController::finish, &Self::OnFinish);
    ListenWhileEnabled(FirstCabinetController::itemChanged, &Self::OnItemChanged);
    ListenWhileEnabled(FirstCabinetController::finishCandieChoosing, &Self::OnLollipopConfirmed);
    ListenWhileEnabled(CandieMovable::onCharacter, &Self::OnLollipopArrived);
    ListenWhileEnabled(BeanbagButtonController::tapOnIndex, &Self::OnBeanbagIndex);
    ListenWhileEnabled(CandieButtonController::tapOnIndex, &Self::OnLollipopIndex);
}

void FirstCabinetCharacter::Start()
{
    // OnFinish sets the same pose on a passed visit, so the patient rejoices whichever runs first,
    // this Start or the controller's, which finishes at once.
    if (Passed())
        Set("sit_joy2", false);
    else
        Set(fear, true);
}

void FirstCabinetCharacter::Set(const std::string& animation, bool loop)
{
    if (animator) animator->SetAnimation(0, animation, loop);
}

void FirstCabinetCharacter::SetUnlessCurrent(const std::string& animation, bool loop)
{
    // Setting an animation anew starts it from its first frame, so repeated touches leave a
    // running one alone.
    if (finish || !animator || animator->CurrentName(0) == animation) return;
    animator->SetAnimation(0, animation, loop);
}

void FirstCabinetCharacter::StopPending()
{
    Qel::DelayedCallHandler::StopDelayedCall(corouitine);
    corouitine = {};
}

void FirstCabinetCharacter::StopJoySound()
{
    if (Qel::AudioController::IsSoundPlaying(joySound, Qel::StreamGroup::FX))
        Qel::AudioController::StopSound(joySound, Qel::StreamGroup::FX);
}

void FirstCabinetCharacter::BackToFear()
{
    if (finish) return;
    StopJoySound();
    Set(fear, true);
}

void FirstCabinetCharacter::DropBeanbagThenFear()
{
    if (finish) return;
    // Undoes the attachment that OnBeanbag put into the slot; changing the animation is a separate
    // step.
    if (animator) animator->SetSlotsToSetupPose();
    BackToFear();
}

void FirstCabinetCharacter::OnSharmanka()
{
    StopPending();
    SetUnlessCurrent("listen_music", true);
    corouitine = Qel::DelayedCallHandler::Invoke(this, {this, &Self::BackToFear}, backToFearSeconds);
}

void FirstCabinetCharacter::OnBeanbag()
{
    StopPending();
    // Named after the last skin picked, so index 1 gives "beanbag_1". It is attached on each touch
    // because the falls back to fear in between reset the slots.
    if (animator) animator->SetAttachment(beanbagSlot, fmt::format("beanbag_{}", beanbagIndex));
    SetUnlessCurrent("shake_beanbag", true);
    corouitine = Qel::DelayedCallHandler::Invoke(this, {this, &Self::DropBeanbagThenFear}, backToFearSeconds);
}

void FirstCabinetCharacter::OnMouse()
{
    StopPending();
    if (!Qel::AudioController::IsSoundPlaying(joySound, Qel::StreamGroup::FX))
        Qel::AudioController::PlaySound(joySound, Qel::StreamGroup::FX);
    // The counter starts at joyEvery, so the first touch makes it 11 and brings a joy pose at
    // once. It then restarts from 0, and the tenth touch after that draws a pose again.
    if (++joyAnimationCycles >= joyEvery) {
        joyAnimationCycles = 0;
        SetUnlessCurrent(RandomJoy(), true);
    }
    corouitine = Qel::DelayedCallHandler::Invoke(this, {this, &Self::BackToFear}, backToFearSeconds);
}

void FirstCabinetCharacter::OnLollipopArrived()
{
    StopPending();
    // The index is kept from the skin buttons even before arrival; if none was picked, the initial
    // 6 gives "lollipop_6".
    if (animator) animator->SetAttachment(lollipopSlot, fmt::format("lollipop_{}", lollipopIndex));
    if (finish || !animator || animator->CurrentName(0) == "eat_candie_1") return;
    StopJoySound();
    Set("eat_candie_1", true);
}

void FirstCabinetCharacter::OnLollipopConfirmed()
{
    StopPending();
    if (finish || !animator || animator->CurrentName(0) == "eat_candie") return;
    StopJoySound();
    Set("eat_candie", true);
}

void FirstCabinetCharacter::OnLollipopIndex(int index)
{
    lollipopIndex = index;
    // Shown at once as well as remembered, so a pick made after the arrival changes the lollipop
    // already in the patient's hand.
    if (animator) animator->SetAttachment(lollipopSlot, fmt::format("lollipop_{}", index));
}

void FirstCabinetCharacter::OnItemChanged()
{
    if (finish) return;
    if (animator) animator->SetSlotsToSetupPose();
    StopPending();
    StopJoySound();
    Set(fear, true);
    // Refilled, so that the first duck touch after a change of toys brings a joy pose without
    // waiting for ten.
    joyAnimationCycles = joyEvery;
}

void FirstCabinetCharacter::OnFinish()
{
    if (finish) return;
    if (animator) animator->SetSlotsToSetupPose();
    StopPending();
    if (!Qel::AudioController::IsSoundPlaying(joySound, Qel::StreamGroup::FX))
        Qel::AudioController::PlaySound(joySound, Qel::StreamGroup::FX);
    if (Passed())
        Set("sit_joy2", false);
    else
        SetUnlessCurrent(RandomJoy(), false);
    // Set after the pose, since SetUnlessCurrent does nothing once it is true. It must be set
    // before this handler returns, because the controller raises itemChanged soon after, and
    // OnItemChanged would put the patient back into fear.
    finish = true;
    float joySeconds = animator ? animator->Duration(animator->CurrentName(0)) : 0;
    // The handle is not kept in corouitine. The touch that fills the slider still raises its toy's
    // event after the finish, and StopPending in that handler would cancel the exit.
    Qel::DelayedCallHandler::Invoke(
        this, [this] { StartRoutine(ExitWalk()); }, joySeconds);
}

Engine::Routine FirstCabinetCharacter::ExitWalk()
{
    StopJoySound();
    gameObject().SetLocalEulerAngles({0, 180, 0});
    Qel::AudioController::PlaySound("sits_down", Qel::StreamGroup::FX, 0.8f);
    float d = 0;
    if (animator) {
        animator->SetAnimation(0, "stand_up", false);
        d = animator->Duration("stand_up");
    }
    // The first half of stand_up plays on the spot and the second half carries the patient off the
    // chair. With a length of 2 seconds it stays for one, then moves 1 to the right and offsetY
    // down during the other.
    co_await Engine::Seconds(d / 2);
    auto at = gameObject().Position();
    Engine::Tween::Move(gameObject(), {at.x + 1, at.y - offsetY, 0}, d / 2);
    co_await Engine::Seconds(d / 2);
    // Read again after the move, so the path is laid out from where the patient now stands.
    at = gameObject().Position();
    float rightEdge = at.x;
    if (auto* camera = Engine::Camera::Main()) {
        auto view = camera->View();
        // The orthographic size is half the view's height, so size times aspect is half its width.
        // With the camera at x = 0, size 5 and aspect 1.6 the edge is at 8 and the walk ends at
        // 13, out of sight.
        rightEdge = camera->gameObject().Position().x + camera->orthographicSize * view.Aspect();
    }
    std::vector<Engine::Vec3> path{{at.x + 2, at.y - 2, 0}, {rightEdge + 5, at.y - 1, 0}};
    Engine::Tween::Path(gameObject(), std::move(path), exitSeconds, Engine::PathType::Linear)
        .SetEase(Engine::Ease::Linear);
    if (animator) animator->SetAnimation(0, "walk", true);
    Qel::AudioController::PlaySound("walk_loop", Qel::StreamGroup::FX, 1, true);
}

ENGINE_REGISTER_COMPONENT(FirstCabinetCharacter);

}  // namespace Game

/*
 * Runs the organ as a small play and rest cycle: a touch starts the tune and the handle, and
 * letting go books a delayed Stop that ends both. The handle of that delayed call is the state the
 * touch methods share, and a new touch cancels it. Skin choices arrive as numbers through the skin
 * button's event.
 */
#include "Game/Scripts/Examinations/FirstCabinet/SharmankaMovable.h"

#include <fmt/format.h>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/World/FieldCodec.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/Examinations/FirstCabinet/SharmankaButtonController.h"

namespace Game {

void SharmankaMovable::OnEnable()
{
    AItemFirstCabinetController::OnEnable();
    ListenWhileEnabled(SharmankaButtonController::tapOn, &Self::OnSkin);
}

void SharmankaMovable::Start()
{
    if (animator) animator->SetAnimation(0, restAnimation, true);
}

void SharmankaMovable::On_TouchStart(const Engine::Gesture& gesture)
{
    if (IsMine(gesture) && !returning) {
        // Let go at 3.0 s, the organ would stop at 4.0 s; a touch at 3.5 s cancels that and the
        // tune runs on.
        Qel::DelayedCallHandler::StopDelayedCall(corouitine);
        // Sound and animation are started only if not already running, so a renewed hold does not
        // jump back to their beginning.
        if (!Qel::AudioController::IsSoundPlaying(sound, Qel::StreamGroup::FX))
            Qel::AudioController::PlaySound(sound, Qel::StreamGroup::FX, 1, false);
        if (animator && animator->CurrentName(0) != playAnimation) animator->SetAnimation(0, playAnimation, true);
    }
    AItemFirstCabinetController::On_TouchStart(gesture);
}

void SharmankaMovable::On_TouchUp(const Engine::Gesture& gesture)
{
    AItemFirstCabinetController::On_TouchUp(gesture);
    // Returning is not checked here, unlike at the touch: an organ let go on its way back must
    // still fall silent.
    if (!IsMine(gesture)) return;
    // Drops an earlier booking, so that the second is counted from the latest release.
    Qel::DelayedCallHandler::StopDelayedCall(corouitine);
    corouitine = Qel::DelayedCallHandler::Invoke(this, {this, &Self::Stop}, playOnSeconds);
}

void SharmankaMovable::Stop()
{
    // Listeners are told before the figure rests and the sound is cut.
    stopped.Raise();
    if (animator) animator->SetAnimation(0, restAnimation, true);
    Qel::AudioController::StopSound(sound, Qel::StreamGroup::FX);
}

void SharmankaMovable::Action()
{
    AItemFirstCabinetController::Action();
    GrowTo(playScale);
}

void SharmankaMovable::BackAction()
{
    AItemFirstCabinetController::BackAction();
    ShrinkAndReturn();
}

void SharmankaMovable::PunchScale()
{
    AItemFirstCabinetController::PunchScale();
    Throb(playScale);
}

void SharmankaMovable::OnSkin(int index)
{
    if (returning) return;
    // The look is an attachment named by number: index 2 puts "2b" in the body slot.
    if (animator) animator->SetAttachment(bodySlot, fmt::format("{}b", index));
    PunchScale();
}

void SharmankaMovable::Reflect(Engine::Schema<SharmankaMovable>& s)
{
    s.Field("animator", &Self::animator);
}

ENGINE_REGISTER_COMPONENT(SharmankaMovable);

}  // namespace Game

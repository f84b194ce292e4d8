/*
 * Shows or hides a cloud through animator triggers and swells its body with punch tweens to draw
 * attention. Both kinds of pulse share one tween handle, which hiding uses to stop whichever pulse
 * was stored last. The looping pulse has no timer: each punch's completion starts the next.
 */
#include "Game/Scripts/Reception/ThinkCloudController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Reception/SpriteDigits.h"

namespace Game {

void ThinkCloudController::Reflect(Engine::Schema<ThinkCloudController>& s)
{
    s.Field("visitTime", &Self::visitTime)
        .Field("animator", &Self::animator)
        .Field("body", &Self::body)
        .Method("HintOnce", &Self::HintOnce)
        .Method("HintLoop", &Self::HintLoop);
}

void ThinkCloudController::Awake()
{
    if (!animator) animator = gameObject().GetComponent<Engine::Animator>();
}

Engine::GameObject& ThinkCloudController::Body()
{
    auto* target = body.Get();
    return target ? *target : gameObject();
}

void ThinkCloudController::SetTime(const std::string& time)
{
    if (auto* text = visitTime.Get()) text->SetText(time);
}

void ThinkCloudController::ShowCloud(bool show)
{
    shown_ = show;
    if (!show) {
        // Ends the pulse loop too: its next round starts from the punch's completion.
        pulse_.Kill();
        // A punch stopped midway leaves the body swollen, so the scale is put back to 1 after the
        // tweens have ended.
        Engine::Tweens::Kill(Body());
        Body().SetLocalScale({1, 1, 1});
    }
    if (auto* text = visitTime.Get()) text->gameObject().SetActive(show);
    if (auto* a = animator.Get()) a->SetTrigger(show ? "show" : "hide");
}

void ThinkCloudController::HintOnce()
{
    pulse_ = Engine::Tween::PunchScale(Body(), {punch, punch, punch}, onceSeconds, 3, 1);
}

void ThinkCloudController::HintLoop()
{
    Qel::AudioController::PlaySound("app_button", Qel::StreamGroup::FX, 1);
    // The completion runs seconds later, when the cloud may be gone, so it holds a Ref and checks
    // it rather than trusting a raw pointer.
    Engine::Ref<ThinkCloudController> self(this);
    // A round is 3 s of waiting and 1 s of punch, which spaces the clicks 4 s apart; the first
    // click sounds at once, ahead of its swell.
    pulse_ = Engine::Tween::PunchScale(Body(), {punch, punch, punch}, loopSeconds, 3, 1)
                 .SetDelay(loopDelay)
                 .OnComplete([self] {
                     if (auto* cloud = self.Get()) cloud->HintLoop();
                 });
}

ENGINE_REGISTER_COMPONENT(ThinkCloudController);

}  // namespace Game

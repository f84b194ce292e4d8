// The tool buttons of the injections scene. Each one locks itself on the first tap, so that a
// second tap during its little animation cannot hand the same operation over twice; the scene
// unlocks the button of the next operation.
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Interface/Button.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/Examinations/Ravavevovo/CottonWhool.h"
#include "Game/Scripts/Examinations/Ravavevovo/Injection.h"
#include "Game/Scripts/Examinations/Ravavevovo/InstantToolButton.h"

namespace Game {

namespace {
void Lock(Engine::GameObject& button)
{
    // An object without a Button component is passed over, so its tap still goes through, only
    // without the lock.
    if (auto* b = button.GetComponent<Engine::UI::Button>()) b->SetInteractable(false);
}
}  // namespace

void CottonWhool::OnTapAction()
{
    Base::OnTapAction();
    Lock(gameObject());
    if (animator) animator->SetTrigger(putOnTrigger);
    // The operation is handed over only after handOverSeconds, which leaves the triggered
    // animation time to show before the picture is hidden.
    Qel::DelayedCallHandler::Invoke(this,
                                    {this,
                                     [this] {
                                         if (auto* picture = cottonWhool.Get()) picture->SetActive(false);
                                         PostEventTapOnInventarPanelItem();
                                     }},
                                    handOverSeconds);
}

void Injection::OnTapAction()
{
    Base::OnTapAction();
    Lock(gameObject());
    if (auto* picture = injector.Get()) {
        // FastBeyond360 turns the picture through the whole of spinDegrees instead of the shortest
        // way round. Both tweens last spinSeconds, the same as the delay below, so the picture has
        // shrunk to nothing by the time the operation is handed over.
        Engine::Tween::LocalRotate(*picture, {0, 0, spinDegrees}, spinSeconds, Engine::RotateMode::FastBeyond360);
        Engine::Tween::Scale(*picture, 0.f, spinSeconds);
    }
    Qel::DelayedCallHandler::Invoke(this,
                                    {this,
                                     [this] {
                                         // The picture is fetched again because it may have gone
                                         // during the delay. Turn and scale are put back since the
                                         // tweens end at scale 0, and without this the button
                                         // would stay invisible the next time it is offered.
                                         if (auto* picture = injector.Get()) {
                                             picture->SetLocalEulerAngles({0, 0, 0});
                                             picture->SetLocalScale({1, 1, 1});
                                         }
                                         PostEventTapOnInventarPanelItem();
                                     }},
                                    spinSeconds);
}

void InstantToolButton::OnTapAction()
{
    Base::OnTapAction();
    Lock(gameObject());
    // With no animation to wait for, the event goes out within the tap itself. The lock has to
    // come first, or it would override whatever a listener does to this button during the event.
    PostEventTapOnInventarPanelItem();
}

ENGINE_REGISTER_COMPONENT(CottonWhool);
ENGINE_REGISTER_COMPONENT(Injection);
ENGINE_REGISTER_COMPONENT(InstantToolButton);
ENGINE_REGISTER_COMPONENT(Plaster);
ENGINE_REGISTER_COMPONENT(Sticker);

}  // namespace Game

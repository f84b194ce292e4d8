/*
 * Fills a slider and slides its panel in and out with tweens linked to this object. Fill ends by
 * sending the panel away, emptying the slider and then raising filled, so a listener already finds
 * the bar at 0. Show changes the panel's height alone and leaves the slider as it is.
 */
#include "Game/Scripts/Examinations/Stethoscope/CircleBarStectoscopeController.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Slider.h"
#include "Engine/World/GameObject.h"

namespace Game {

void CircleBarStectoscopeController::Reflect(Engine::Schema<CircleBarStectoscopeController>& s)
{
    s.Field("bar", &Self::bar).Method("Fill", &Self::Fill).Method("ResetFill", &Self::ResetFill);
}

void CircleBarStectoscopeController::Awake()
{
    transf = GetComponent<Engine::UI::RectTransform>();
}

void CircleBarStectoscopeController::Fill()
{
    Engine::Ref<Engine::UI::Slider> slider = bar;
    // With no slider there is no tween, and so no filled from this call.
    if (!slider) return;
    // The time is fixed, not the pace: a fill from 0.5 takes the same 2 s as one from 0. The
    // slider is looked up at each step, so one that has gone is passed over.
    Engine::Tween::To([slider] { return slider ? slider->Value() : 0.f; },
                      [slider](float v) {
                          if (auto* s = slider.Get()) s->SetValue(v);
                      },
                      1, fillSeconds)
        .SetEase(Engine::Ease::Linear)
        .SetLink(gameObject())
        .OnComplete([this] {
            Show(false);
            if (auto* s = bar.Get()) s->SetValue(0);
            filled.Raise();
        });
}

void CircleBarStectoscopeController::ResetFill()
{
    if (auto* s = bar.Get()) s->SetValue(0);
}

void CircleBarStectoscopeController::Show(bool show)
{
    auto* rect = transf.Get();
    if (!rect) return;
    Engine::Ref<Engine::UI::RectTransform> target(rect);
    Engine::Tween::To([target] { return target ? target->anchoredPosition.y : 0.f; },
                      [target](float y) {
                          if (auto* r = target.Get()) r->anchoredPosition.y = y;
                      },
                      show ? shownY : hiddenY, slideSeconds)
        .SetLink(gameObject());
}

ENGINE_REGISTER_COMPONENT(CircleBarStectoscopeController);

}  // namespace Game

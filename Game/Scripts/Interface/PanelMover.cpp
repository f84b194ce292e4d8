/*
 * Moves a panel's anchored position with one tween at a time and raises scene events around it.
 * Awake, ShowPanel and HidePanel all go through MoveTo, which leaves its tween in move; HidePanel
 * then reads that handle to decide when its event is due.
 */
#include "Game/Scripts/Interface/PanelMover.h"

#include "Engine/Interface/RectTransform.h"

namespace Game {

void PanelMover::Awake()
{
    if (!panel) panel = GetComponent<Engine::UI::RectTransform>();
    // The opening state uses the same calls as later moves, so it slides and raises its event too.
    if (hideOnAwake)
        HidePanel();
    else
        ShowPanel();
}

void PanelMover::ShowPanel()
{
    MoveTo(showX, showY, showTime);
    OnShowEvent.Invoke();
}

void PanelMover::HidePanel()
{
    MoveTo(hideX, hideY, hideTime);
    // Without a panel MoveTo leaves move inactive; the event is then raised at once, as no tween
    // will end to raise it.
    if (move.IsActive()) {
        // The tween is linked to the panel's object, which may not be this one, so the callback
        // checks that the mover still exists.
        Engine::Ref<PanelMover> self(this);
        move = move.OnComplete([self] {
            if (auto* mover = self.Get()) mover->OnHideEvent.Invoke();
        });
    } else {
        OnHideEvent.Invoke();
    }
}

void PanelMover::MoveTo(float x, float y, float seconds)
{
    move.Kill();
    move = {};
    auto* rect = panel.Get();
    if (!rect) return;
    Engine::Ref<Engine::UI::RectTransform> target(rect);
    move = Engine::Tween::To(
               [target]() -> Engine::Vec3 {
                   auto p = target->anchoredPosition;
                   return {p.x, p.y, 0};
               },
               [target](Engine::Vec3 p) {
                   target->anchoredPosition = {p.x, p.y};
               },
               Engine::Vec3{x, y, 0}, seconds)
               .SetLink(rect->gameObject());
}

void PanelMover::Reflect(Engine::Schema<PanelMover>& s)
{
    s.Field("panel", &Self::panel)
        .Field("hideOnAwake", &Self::hideOnAwake)
        .Field("showX", &Self::showX)
        .Field("showY", &Self::showY)
        .Field("showTime", &Self::showTime)
        .Field("OnShowEvent", &Self::OnShowEvent)
        .Field("hideX", &Self::hideX)
        .Field("hideY", &Self::hideY)
        .Field("hideTime", &Self::hideTime)
        .Field("OnHideEvent", &Self::OnHideEvent)
        .Method("ShowPanel", &Self::ShowPanel)
        .Method("HidePanel", &Self::HidePanel)
        .Method("ChangeHideY", &Self::ChangeHideY);
}

ENGINE_REGISTER_COMPONENT(PanelMover);

}  // namespace Game

/*
 * Opens and closes a panel by scaling it between 0 and 1, together with a blocker object whose
 * click closes it. Requests pass through ShowPannel, which records the wanted state, ends a
 * running animation and then either switches at once or starts a tween. While open, a panel with
 * external links is also registered in OrderedViewsManager. Opening registers and activates before
 * the tween, whereas closing does both in reverse only after it, so the shrinking panel stays
 * visible.
 */
#include "Framework/UI/DialoguePanel.h"

#include "Engine/Interface/RectTransform.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Time.h"
#include "Framework/Controls/PointerClickHandler.h"
#include "Framework/Timing/DoSmoothInstruction.h"
#include "Framework/UI/OrderedViewsManager.h"
#include "Framework/UI/SettingsPanel.h"

namespace Qel {

void DialoguePanel::Reflect(Engine::Schema<DialoguePanel>& s)
{
    s.Field("pannel", &Self::pannel)
        .Field("blocker", &Self::blocker)
        .Field("anim_duration", &Self::anim_duration)
        .Field("contains_external_links", &Self::contains_external_links)
        .Field("disable_on_overlap_view", &Self::disable_on_overlap_view)
        .Field("order_of_view", &Self::order_of_view)
        .Method("TogglePannel", &Self::TogglePannel)
        .Method("OpenSettingsPannel", &Self::OpenSettingsPannel);
}

// Reuses the blocker's click handler or adds one. OnEnable and OnDisable subscribe through this
// reference, which stays empty without a blocker.
void DialoguePanel::Awake()
{
    if (!blocker) return;
    auto* handler = blocker->GetComponent<PointerClickHandler>();
    if (!handler) handler = &blocker->AddComponent<PointerClickHandler>();
    blocker_handler = Engine::Ref<PointerClickHandler>(*handler);
}

// Starts closed at scale 0, so the first animated opening grows from nothing. Listeners of
// OnVisibleChanged receive a false here.
void DialoguePanel::Start()
{
    ShowPannel(false, false);
}

void DialoguePanel::OnEnable()
{
    if (blocker_handler) blocker_handler->click += {this, &Self::BlockerClicked};
}

void DialoguePanel::OnDisable()
{
    if (blocker_handler) blocker_handler->click -= {this, &Self::BlockerClicked};
    Unregister();
}

void DialoguePanel::TogglePannel()
{
    ShowPannel(!pannelVisible, true);
}

// Toggles just like TogglePannel, so a call while the panel is open closes it.
void DialoguePanel::OpenSettingsPannel()
{
    ShowPannel(!pannelVisible, true);
}

void DialoguePanel::ShowPannel(bool param, bool use_tween)
{
    pannelVisible = param;
    // Blocker clicks are ignored until the animation has had time to finish, plus one frame: at 10
    // s with a duration of 0.3 and a frame of 0.02, until 10.32. Real time is used to match the
    // unscaled tween.
    timeAllowBlocker = Engine::Time::RealtimeSinceStartup() + anim_duration + Engine::Time::UnscaledDeltaTime();
    if (!pannel) return;
    // Otherwise an unfinished closing could still reach its completion and deactivate a panel that
    // has just been reopened.
    if (animation.IsRunning()) StopRoutine(animation);
    animation = {};
    if (!use_tween) {
        NoTweenAction(param);
        return;
    }
    if (param) {
        Register();
        ActivatePanelObjects(true);
        TweenAnimation(true, nullptr);
    } else {
        TweenAnimation(false, {this, [this] {
                                   Unregister();
                                   ActivatePanelObjects(false);
                               }});
    }
}

// Starts from the current scale, so reversing halfway continues from there without a jump, though
// still over the full anim_duration.
void DialoguePanel::TweenAnimation(bool show, Action complete)
{
    Engine::Vec3 target = show ? Engine::Vec3{1, 1, 1} : Engine::Vec3{0, 0, 0};
    // The setter holds a reference and resolves it on each call, because the panel may be
    // destroyed during the tween.
    Engine::Ref<Engine::UI::RectTransform> rect = pannel;
    DoSmoothInstruction scale(pannel->gameObject().LocalScale(), target, anim_duration,
                              {this, [rect](Engine::Vec3 value) {
                                   if (auto* r = rect.Get()) r->gameObject().SetLocalScale(value);
                               }});
    scale.SetUnscaleTime(true);
    if (complete) scale.OnComplete(std::move(complete));
    // Started only when the panel itself is alive: a routine of an inactive object would not run.
    if (IsActiveAndEnabled()) {
        animation = StartRoutine(scale.Run());
    } else {
        while (scale.MoveNext()) {}
    }
}

void DialoguePanel::NoTweenAction(bool show)
{
    pannel->gameObject().SetLocalScale(show ? Engine::Vec3{1, 1, 1} : Engine::Vec3{0, 0, 0});
    if (show)
        Register();
    else
        Unregister();
    ActivatePanelObjects(show);
}

void DialoguePanel::ActivatePanelObjects(bool param)
{
    if (pannel) pannel->gameObject().SetActive(param);
    if (blocker) blocker->SetActive(param);
    OnVisibleChanged.Invoke(param);
}

void DialoguePanel::BlockerClicked(Engine::PointerEventData&)
{
    if (Engine::Time::RealtimeSinceStartup() < timeAllowBlocker) return;
    OnBlockerClick();
}

void DialoguePanel::OnBlockerClick()
{
    ShowPannel(false, true);
}

// Without disable_on_overlap_view only the objects are switched; pannelVisible stays and no event
// is raised. With it, being hidden closes the panel properly, and becoming visible again does not
// reopen it.
void DialoguePanel::OnVisibilityChanged(bool visible)
{
    if (!disable_on_overlap_view) {
        if (pannel) pannel->gameObject().SetActive(visible);
        if (blocker) blocker->SetActive(visible);
        return;
    }
    if (!visible && pannelVisible) ShowPannel(false, true);
}

void DialoguePanel::Register()
{
    if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
}

// Checks the actual registration rather than the flag, so it may be called repeatedly or for a
// panel that was never opened, as Start does.
void DialoguePanel::Unregister()
{
    if (OrderedViewsManager::IsRegistered(this)) OrderedViewsManager::RemoveView(this);
}

ENGINE_REGISTER_COMPONENT(DialoguePanel);
ENGINE_REGISTER_COMPONENT(SettingsPanel);

}  // namespace Qel

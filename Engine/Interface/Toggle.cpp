/*
 * Holds an on-off state and keeps at most one toggle on among the enabled members of a group.
 * Toggles join the group's list in OnEnable and leave it in OnDisable, so a disabled toggle
 * neither counts nor gets switched. A change goes through Set, which asks the group first,
 * switches the others off, then shows the graphic and raises its own event.
 */
#include "Engine/Interface/Toggle.h"

#include <algorithm>

#include "Engine/Interface/Graphic.h"
#include "Engine/Interface/ToggleGroup.h"

namespace Engine::UI {

void Toggle::Reflect(Schema<Toggle>& s)
{
    s.Field("isOn", &Self::isOn)
        .Field("graphic", &Self::graphic)
        .Field("group", &Self::group)
        .Field("onValueChanged", &Self::onValueChanged)
        .Method("SetIsOn", &Self::SetIsOn);
}
ENGINE_REGISTER_COMPONENT(Toggle);
ENGINE_REGISTER_COMPONENT(ToggleGroup);

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    if (auto* g = group.Get()) g->Register(*this);
    ShowGraphic();
}

void Toggle::OnDisable()
{
    // The group keeps plain pointers, so a toggle has to leave its list here.
    if (auto* g = group.Get()) g->Unregister(*this);
    Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* newGroup)
{
    if (auto* old = group.Get(); old && IsActiveAndEnabled()) old->Unregister(*this);
    group = newGroup ? Ref<ToggleGroup>(newGroup) : Ref<ToggleGroup>();
    // A toggle that is not enabled only remembers the group and registers when OnEnable runs.
    if (newGroup && IsActiveAndEnabled()) newGroup->Register(*this);
}

void Toggle::Set(bool value, bool notify)
{
    if (value == isOn) return;
    ToggleGroup* g = group.Get();
    // The one that is on stays on when its group needs one.
    if (!value && g && IsActiveAndEnabled() && !g->allowSwitchOff && g->ActiveToggles().size() <= 1) return;
    // Stored before the group is told and before the event, so listeners on the other toggles
    // already see this one on. Their false events come before its true event.
    isOn = value;
    if (value && g && IsActiveAndEnabled()) g->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowGraphic()
{
    if (auto* g = graphic.Get()) g->SetEnabled(isOn);
}

void Toggle::OnPointerClick(PointerEventData& e)
{
    if (!IsInteractable()) return;
    SetIsOn(!isOn);
    e.Use();
}

void ToggleGroup::Register(Toggle& toggle)
{
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
    // A newcomer that is on wins: if A is on and B joins while on, A is switched off and raises
    // its event.
    if (toggle.isOn) NotifyToggleOn(toggle, true);
}

void ToggleGroup::Unregister(Toggle& toggle)
{
    std::erase(toggles_, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify)
{
    // Works on a copy, because a listener may enable, disable or regroup toggles and so change
    // toggles_ during the loop.
    auto toggles = toggles_;
    for (Toggle* t : toggles)
        if (t != &on && t->isOn) {
            t->isOn = false;
            t->ShowGraphic();
            if (notify) t->onValueChanged.Invoke(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_)
        if (t->isOn) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify)
{
    bool allow = allowSwitchOff;
    // Lifted for the loop, since Set would otherwise refuse to switch off the last toggle that is
    // on. The group's own setting is put back afterwards.
    allowSwitchOff = true;
    auto toggles = toggles_;
    for (Toggle* t : toggles)
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    allowSwitchOff = allow;
}

}  // namespace Engine::UI

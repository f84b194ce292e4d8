#pragma once
// An on-off control: a click flips isOn and raises onValueChanged with the new state. Its
// graphic (a check mark) is shown only while on. In a group, turning one on turns the others
// off, and the one that is on cannot be clicked off unless the group allows it.

#include "Engine/Interface/Selectable.h"
#include "Engine/World/SceneEvent.h"

namespace Engine::UI {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Toggle, Selectable)
public:
    bool isOn = true;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    SceneEvent<bool> onValueChanged;

    static void Reflect(Schema<Toggle>& s);

    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();
};

}  // namespace Engine::UI

#pragma once
// Makes its toggles a choice of one: when a toggle of the group turns on, the others turn off.
// With allowSwitchOff the one that is on may be clicked off, leaving none.

#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Engine::UI {

class Toggle;

class ToggleGroup final : public Component {
    ENGINE_COMPONENT(ToggleGroup, Component)
public:
    bool allowSwitchOff = false;

    static void Reflect(Schema<ToggleGroup>& s) { s.Field("allowSwitchOff", &Self::allowSwitchOff); }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Toggle*>& Toggles() const { return toggles_; }

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle, bool notify);

    std::vector<Toggle*> toggles_;
};

}  // namespace Engine::UI

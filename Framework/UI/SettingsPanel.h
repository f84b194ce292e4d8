#pragma once
// The older name of the dialogue panel, kept for the scenes that carry it: OnSettingsShown is
// its visibility event under the name those scenes know.

#include "Framework/UI/DialoguePanel.h"

namespace Qel {

class SettingsPanel : public DialoguePanel {
    ENGINE_COMPONENT(SettingsPanel, DialoguePanel)
public:
    SafeEvent<void(bool)>& OnSettingsShown = OnVisibleChanged;

    static void Reflect(Engine::Schema<SettingsPanel>&) {}
};

}  // namespace Qel

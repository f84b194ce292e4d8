#pragma once
// The dialog's close button. Raises OnClose; when nothing listens (the service was never used),
// it leaves for the project's first scene, so the player is never stuck in the dialog.

#include "Engine/World/Event.h"
#include "Framework/Controls/ButtonClickHandler.h"

namespace Qel::RateMePlugin {

class CloseButton : public ButtonClickHandler {
    ENGINE_COMPONENT(CloseButton, ButtonClickHandler)
public:
    static inline Engine::Event<> OnClose;

    static void Reflect(Engine::Schema<CloseButton>&) {}

protected:
    void OnButtonClick() override;
};

}  // namespace Qel::RateMePlugin

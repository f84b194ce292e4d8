#pragma once
// Two buttons for the game's pause: one that sets a fixed state (a pause button and a resume
// button on the pause panel) and one that toggles it.

#include "Framework/Controls/ButtonClickHandler.h"

namespace Qel {

class PauseButton : public ButtonClickHandler {
    ENGINE_COMPONENT(PauseButton, ButtonClickHandler)
public:
    bool pause = true;
    static void Reflect(Engine::Schema<PauseButton>& s) { s.Field("pause", &Self::pause); }

protected:
    void OnButtonClick() override;
};

class PauseToggleButton : public ButtonClickHandler {
    ENGINE_COMPONENT(PauseToggleButton, ButtonClickHandler)
public:
    static void Reflect(Engine::Schema<PauseToggleButton>&) {}

protected:
    void OnButtonClick() override;
};

}  // namespace Qel

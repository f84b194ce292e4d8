/*
 * Turns a pointer click into onClick while interactable, and marks the event used either way.
 */
#include "Engine/Interface/Button.h"

namespace Engine::UI {

ENGINE_REGISTER_COMPONENT(Button);

void Button::Press()
{
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e)
{
    Press();
    e.Use();
}

}  // namespace Engine::UI

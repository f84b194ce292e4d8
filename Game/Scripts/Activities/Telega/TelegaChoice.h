#pragma once
// The steps both cart choices share, with or without a patient beside the cart: the two panels
// slide in, the finger points at a skin and, once one was tapped, at the done button; the first
// tap on done slides the panels out, takes the button away and, after a pause, opens the run.
// Later taps on done count for nothing.

#include "Engine/World/Ref.h"

namespace Engine {
class Component;
class GameObject;
namespace UI {
class Button;
class RectTransform;
}  // namespace UI
}  // namespace Engine

namespace Game {

enum class Scenes : int;

class TelegaChoice {
public:
    static constexpr float hintScale = 0.5f;
    static constexpr float hintAfter = 0.2f;
    static constexpr float doneHintRise = 0.75f;

    Engine::Ref<Engine::UI::Button> btnChoiseFinish;
    Engine::Ref<Engine::UI::RectTransform> telegaSkinPanel;
    Engine::Ref<Engine::UI::RectTransform> telegaPanel;
    Engine::Ref<Engine::GameObject> skinButtonPos;
    Engine::Ref<Engine::GameObject> doneButtonPos;

    void Begin(Engine::Component& owner);
    void OnSkinTap();
    // True for the first tap only; the run opens `after` seconds later.
    bool Confirm(Engine::Component& owner, Scenes next, float after);
    bool Confirmed() const { return confirmed; }
    void SlidePanels(bool show);

private:
    bool confirmed = false;
};

}  // namespace Game

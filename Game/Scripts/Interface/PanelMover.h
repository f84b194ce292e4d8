#pragma once
// One panel that slides between a show and a hide position set on it in the scene; buttons and
// scene events call ShowPanel and HidePanel. A new move cancels the running one.

#include "Engine/Animation/Tween.h"
#include "Engine/World/Component.h"
#include "Engine/World/SceneEvent.h"
#include "Engine/World/Schema.h"

namespace Engine::UI {
class RectTransform;
}

namespace Game {

class PanelMover : public Engine::Component {
    ENGINE_COMPONENT(PanelMover, Engine::Component)
public:
    static void Reflect(Engine::Schema<PanelMover>& s);

    // Raised as a show move starts.
    void ShowPanel();
    // Raises OnHideEvent when the move ends.
    void HidePanel();
    // Moves the hide position for the next hide.
    void ChangeHideY(float offset) { hideY += offset; }

    Engine::Ref<Engine::UI::RectTransform> panel;
    bool hideOnAwake = false;
    float showX = 0, showY = 0, showTime = 0.3f;
    float hideX = 0, hideY = 0, hideTime = 0.3f;
    Engine::SceneEvent<> OnShowEvent;
    Engine::SceneEvent<> OnHideEvent;

protected:
    void Awake() override;

private:
    void MoveTo(float x, float y, float seconds);
    Engine::Tween move;
};

}  // namespace Game

#pragma once
// A dialogue that pops up scaled from nothing, with a blocker behind it that catches taps: a
// tap on the blocker closes the panel, once the opening animation is over. Buttons bind
// TogglePannel or ShowPannel. A panel that contains external links registers as an ordered view
// while open, so that a newer overlay closes it (or only hides it, when
// disable_on_overlap_view is off). Put the component on an object that stays active: the
// panel and the blocker are objects of their own that it switches.

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"
#include "Framework/Events/Delegate.h"
#include "Framework/Events/SafeEvent.h"
#include "Framework/UI/IOrderedView.h"

namespace Engine {
struct PointerEventData;
}
namespace Engine::UI {
class RectTransform;
}

namespace Qel {

class PointerClickHandler;

class DialoguePanel : public Engine::Component, public IOrderedView {
    ENGINE_COMPONENT(DialoguePanel, Engine::Component)
public:
    Engine::Ref<Engine::UI::RectTransform> pannel;
    Engine::Ref<Engine::GameObject> blocker;
    float anim_duration = 0.2f;
    bool contains_external_links = false;
    bool disable_on_overlap_view = true;
    // 0 registers above everything.
    int order_of_view = 0;
    bool pannelVisible = false;
    Engine::Ref<PointerClickHandler> blocker_handler;
    // Real time before which a blocker tap is ignored: the opening animation.
    float timeAllowBlocker = 0;
    SafeEvent<void(bool)> OnVisibleChanged;

    static void Reflect(Engine::Schema<DialoguePanel>& s);

    virtual void ShowPannel(bool param, bool use_tween);
    void TogglePannel();
    void OpenSettingsPannel();
    bool isVisible() const { return pannelVisible; }

    void OnVisibilityChanged(bool visible) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnBlockerClick();
    virtual void TweenAnimation(bool show, Action complete);
    virtual void NoTweenAction(bool show);
    virtual void ActivatePanelObjects(bool param);

private:
    void BlockerClicked(Engine::PointerEventData& e);
    void Register();
    void Unregister();

    Engine::RoutineHandle animation;
};

}  // namespace Qel

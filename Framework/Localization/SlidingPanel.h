#pragma once
// The panel that slides the language list out and back, turning its arrow, and scrolls the list
// to the current language as it opens. Bind ShowMenu to the language button. A slide asked for
// while one runs reverses from where the panel is, taking a full sliderDeuration.

#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"

namespace Engine {
template <class T>
class Schema;
namespace UI {
class RectTransform;
class ScrollRect;
}  // namespace UI
}  // namespace Engine

namespace Qel::Localization {

class LangToggle;

class SlidingPanel : public Engine::Component {
    ENGINE_COMPONENT(SlidingPanel, Engine::Component)
public:
    bool default_hidden = true;
    bool sliderShown = false;
    bool isMoving = false;
    Engine::Ref<Engine::UI::RectTransform> Slider;
    // Turned as an arrow: 0 degrees while hidden, 180 while shown.
    Engine::Ref<Engine::UI::RectTransform> Rotator;
    Engine::Ref<Engine::UI::ScrollRect> scroller;
    // The shown place is the slider's size times this; the hidden place is its parent's origin.
    Engine::Vec2 slide_direction{1, 0};
    float sliderDeuration = 0.5f;
    std::vector<Engine::Ref<LangToggle>> children;

    static void Reflect(Engine::Schema<SlidingPanel>& s);

    void ShowMenu();
    virtual void Init();

    Engine::Vec3 ShownPosition() const;

protected:
    void Awake() override;
    void Start() override;

private:
    void ScrollToCurrent();

    Engine::RoutineHandle slide;
    Engine::RoutineHandle turn;
};

}  // namespace Qel::Localization

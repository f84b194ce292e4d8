/*
 * Toggles a sliding panel between its hidden and shown places. Awake finds the slider and the
 * scroll view, and Start runs Init, which collects the toggles and resets the state. ShowMenu then
 * flips sliderShown and starts up to two timed routines, one turning Rotator and one moving
 * Slider. Both report their end through isMoving, and a later ShowMenu reads it to know whether
 * there are routines to stop. ScrollToCurrent searches the toggles that Init collected, so toggles
 * added later are not found until Init runs again.
 */
#include "Framework/Localization/SlidingPanel.h"

#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/ScrollRect.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Schema.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Localization/LangToggle.h"
#include "Framework/Localization/Languages.h"
#include "Framework/Timing/DoSmoothInstruction.h"
#include "Framework/Timing/NextFrameCall.h"

namespace Qel::Localization {

void SlidingPanel::Reflect(Engine::Schema<SlidingPanel>& s)
{
    s.Field("default_hidden", &Self::default_hidden)
        .Field("Rotator", &Self::Rotator)
        .Field("scroller", &Self::scroller)
        .Field("slide_direction", &Self::slide_direction)
        .Field("sliderDeuration", &Self::sliderDeuration)
        .Method("ShowMenu", &Self::ShowMenu);
}

void SlidingPanel::Awake()
{
    if (auto* rect = GetComponent<Engine::UI::RectTransform>()) Slider = Engine::Ref<Engine::UI::RectTransform>(*rect);
    // A scroller that is already set is kept; otherwise the first child that yields a ScrollRect
    // supplies it.
    if (!scroller)
        for (auto& child : gameObject().Children())
            if (auto* view = child->GetComponentInChildren<Engine::UI::ScrollRect>(true)) {
                scroller = Engine::Ref<Engine::UI::ScrollRect>(*view);
                break;
            }
}

void SlidingPanel::Start()
{
    Init();
}

void SlidingPanel::Init()
{
    // Emptied first so that a repeated Init does not list a toggle twice.
    children.clear();
    if (scroller && scroller->content) {
        for (auto* toggle : scroller->content->gameObject().GetComponentsInChildren<LangToggle>(false))
            children.emplace_back(*toggle);
    } else {
        Utility::QelDebugExtensions::Warning(QelDebug::Localization, "SlidingPanel have no ScrollRect in childrens");
    }
    if (Rotator) Rotator->gameObject().SetLocalEulerAngles({0, 0, 0});
    isMoving = false;
    sliderShown = !default_hidden;
    if (default_hidden && Slider) Slider->gameObject().SetLocalPosition({0, 0, 0});
}

Engine::Vec3 SlidingPanel::ShownPosition() const
{
    if (!Slider) return {0, 0, 0};
    // Measured at each call, so a resized slider gets a new place. A width of 300 with direction
    // {1, 0} gives {300, 0, 0}.
    auto rect = Slider->GetRect();
    return {rect.width * slide_direction.x, rect.height * slide_direction.y, 0};
}

void SlidingPanel::ShowMenu()
{
    // Without the stops, the old and new routines would write the same angle and position, and the
    // old one's end would clear isMoving during the new slide.
    if (isMoving) {
        StopRoutine(slide);
        StopRoutine(turn);
    }
    sliderShown = !sliderShown;
    if (sliderShown && scroller && !children.empty()) ScrollToCurrent();

    // Set before the routines start, so that a completion arriving during the start is not
    // overwritten.
    isMoving = true;
    Action stopped{this, [this] { isMoving = false; }};
    if (Rotator) {
        // The callback holds its own Ref and asks it at every step, so a step after the arrow is
        // gone does nothing.
        Engine::Ref<Engine::UI::RectTransform> arrow = Rotator;
        DoSmoothInstruction angle(Rotator->gameObject().LocalEulerAngles().z, sliderShown ? 180.f : 0.f,
                                  sliderDeuration, {this, [arrow](float z) {
                                                        if (auto* a = arrow.Get())
                                                            a->gameObject().SetLocalEulerAngles({0, 0, z});
                                                    }});
        angle.OnComplete(stopped);
        turn = StartRoutine(angle.Run());
    }
    if (Slider) {
        Engine::Ref<Engine::UI::RectTransform> rect = Slider;
        auto from = Slider->gameObject().LocalPosition();
        from.z = 0;
        DoSmoothInstruction move(from, sliderShown ? ShownPosition() : Engine::Vec3{0, 0, 0}, sliderDeuration,
                                 {this, [rect](Engine::Vec3 p) {
                                      if (auto* r = rect.Get()) r->gameObject().SetLocalPosition(p);
                                  }});
        move.OnComplete(stopped);
        slide = StartRoutine(move.Run());
    }
    // With nothing to animate, no completion will come to clear the flag.
    if (!Rotator && !Slider) isMoving = false;
}

void SlidingPanel::ScrollToCurrent()
{
    auto current = Languages::GetLanguage();
    std::size_t count = children.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!children[i] || children[i]->lang != current) continue;
        // The third of five toggles gives 2 / 4 = 0.5. A lone toggle takes 1, which avoids
        // dividing by zero. The vertical position is set to 1 - p, so the first of several toggles
        // gives 1 there and 0 horizontally.
        float p = count < 2 ? 1.f : float(i) / float(count - 1);
        Engine::Ref<Engine::UI::ScrollRect> view = scroller;
        NextFrameCall::Add({this, [view, p] {
                                auto* v = view.Get();
                                if (!v) return;
                                if (v->vertical)
                                    v->SetVerticalNormalizedPosition(1 - p);
                                else if (v->horizontal)
                                    v->SetHorizontalNormalizedPosition(p);
                            }});
        return;
    }
}

ENGINE_REGISTER_COMPONENT(SlidingPanel);

}  // namespace Qel::Localization

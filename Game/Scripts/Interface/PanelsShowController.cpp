#include "Game/Scripts/Interface/PanelsShowController.h"

#include <unordered_map>

#include "Engine/Animation/Tween.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Screen.h"
#include "Framework/Audio/AudioController.h"

namespace Game {

namespace {
struct State {
    int posXhide = 0;
    int posXShow = 0;
    int showXPosValue = 0;
    PanelsShowController::CamAspect aspect = PanelsShowController::CamAspect::NONE;
    bool initialized = false;
    float initializedFor = 0;  // the aspect ratio the class was computed from
    // The last slide of each panel, by the panel's instance; a finished one is a handle that
    // does nothing.
    std::unordered_map<std::uint64_t, Engine::Tween> slides;
};
Engine::RunStatic<State> state;

constexpr int SideHidden = 140;

float CurrentAspect()
{
    auto* camera = Engine::Camera::Main();
    return camera ? camera->View().Aspect() : Engine::Screen::Aspect();
}
}  // namespace

// Added to a side panel by its first slide; while the panel is out it keeps it at the inset of
// the screen's present shape.
class PanelsShowController::SidePanelFollower final : public Engine::Component {
    ENGINE_COMPONENT(SidePanelFollower, Engine::Component)
public:
    void Follow(bool shown, bool leftSide, int x)
    {
        shown_ = shown;
        leftSide_ = leftSide;
        x_ = x;
    }

protected:
    void Update() override
    {
        if (!shown_) return;
        if (!state->initialized || CurrentAspect() != state->initializedFor) Initialize();
        int x = ShownX(leftSide_);
        if (x == x_) return;
        x_ = x;
        auto* panel = GetComponent<Engine::UI::RectTransform>();
        if (!panel) return;
        // A panel still sliding in is sent on to the new inset. One that is already out moves at
        // once, as everything placed from the screen's edges does: a finger built again for the
        // new shape in this frame must find its button where it stays.
        auto running = state->slides.find(panel->InstanceId());
        if (running != state->slides.end() && running->second.IsActive()) {
            Slide(*panel, true, static_cast<float>(x), panel->anchoredPosition.y, false);
            return;
        }
        panel->anchoredPosition.x = static_cast<float>(x);
    }

private:
    bool shown_ = false;
    bool leftSide_ = false;
    int x_ = 0;
};

PanelsShowController::CamAspect PanelsShowController::Aspect()
{
    return state->aspect;
}
int PanelsShowController::ShowXPosValue()
{
    return state->showXPosValue;
}
int PanelsShowController::PosXHide()
{
    return state->posXhide;
}
int PanelsShowController::PosXShow()
{
    return state->posXShow;
}

void PanelsShowController::Initialize()
{
    float aspect = CurrentAspect();
    state->initializedFor = aspect;
    // A ratio made from pixel sizes is a hair off its nominal value in floats; the small margin
    // keeps 1.35 and 1.65 on the class they name.
    double percent = static_cast<double>(aspect) * 100.0 + 1e-3;
    if (percent < 135) {
        state->aspect = CamAspect::aspect_4x3;
        state->showXPosValue = 0;
    } else if (percent < 165) {
        state->aspect = CamAspect::aspect_4x3_bigger;
        state->showXPosValue = 60;
    } else {
        state->aspect = CamAspect::aspect_21x9;
        state->showXPosValue = 115;
    }
    state->initialized = true;
}

int PanelsShowController::ShownX(bool leftSide)
{
    if (leftSide) return state->showXPosValue;
    bool firstCabinet = Engine::SceneManager::GetActiveScene().Name() == "FirstCabinet";
    if (firstCabinet) return state->aspect == CamAspect::aspect_21x9 ? -140 : -60;
    return -state->showXPosValue;
}

void PanelsShowController::ShowVerticalPanel(Engine::UI::RectTransform& panel, bool show, bool leftSide)
{
    if (!state->initialized) Initialize();
    state->posXhide = leftSide ? -SideHidden : SideHidden;
    state->posXShow = ShownX(leftSide);
    Slide(panel, show, static_cast<float>(show ? state->posXShow : state->posXhide), panel.anchoredPosition.y);
    auto* follower = panel.gameObject().GetComponent<SidePanelFollower>();
    if (!follower) follower = &panel.gameObject().AddComponent<SidePanelFollower>();
    follower->Follow(show, leftSide, state->posXShow);
}

void PanelsShowController::ShowHorisontalPanel(Engine::UI::RectTransform& panel, bool show, bool topSide)
{
    float y = show ? (topSide ? 0.f : 25.f) : (topSide ? 115.f : -115.f);
    Slide(panel, show, panel.anchoredPosition.x, y);
}

void PanelsShowController::ShowLargeHorisontalPanel(Engine::UI::RectTransform& panel, bool show, bool topSide)
{
    float y = show ? 70.f : (topSide ? 580.f : -580.f);
    Slide(panel, show, panel.anchoredPosition.x, y);
}

void PanelsShowController::Slide(Engine::UI::RectTransform& panel, bool show, float x, float y, bool sound)
{
    if (sound) Qel::AudioController::PlaySound("Throw", Qel::StreamGroup::FX, 1, false);
    auto& slides = state->slides;
    auto id = panel.InstanceId();
    if (auto it = slides.find(id); it != slides.end()) it->second.Kill();

    auto& object = panel.gameObject();
    if (show) object.SetActive(true);
    Engine::Ref<Engine::UI::RectTransform> target(panel);
    auto tween = Engine::Tween::To(
        [target]() -> Engine::Vec3 {
            auto p = target->anchoredPosition;
            return {p.x, p.y, 0};
        },
        [target](Engine::Vec3 p) {
            target->anchoredPosition = {p.x, p.y};
        },
        Engine::Vec3{x, y, 0}, SlideSeconds);
    tween = tween.SetLink(object);
    if (!show) {
        Engine::Ref<Engine::GameObject> hidden(object);
        tween = tween.OnComplete([hidden] {
            if (auto* o = hidden.Get()) o->SetActive(false);
        });
    }
    slides[id] = tween;
}

}  // namespace Game

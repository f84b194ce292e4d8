#pragma once
// The full-screen cover that hides the screen during scene transitions and covered pauses. It
// covers either by fading its own opacity in a background colour (FadeScreen) or by growing a
// fill curtain over the screen (FadeScreenFillAmount); it also carries the loading interface,
// which the transitions show and hide. The cover is the template "FadeScreen", copied onto the
// service canvas as its first child so that every other service panel draws above it. Both kinds
// of fade run on real time, so a paused game still fades; starting a fade finishes the one
// running (its callback runs first). Without the template, fades only raise their events and
// call back at once, so that transitions go on.
//
//     ServiceFade::FadeScreen(1, 0.4f, {this, &Self::LoadNext});
//     ServiceFade::AddReceiver(this);   // an IFadeCallbackReceiver

#include <list>
#include <memory>
#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Framework/Events/Delegate.h"
#include "Framework/Host/AgentObject.h"
#include "Framework/UI/IFadeCallbackReceiver.h"

namespace Engine {
class Texture;
}
namespace Engine::UI {
class CanvasGroup;
class Graphic;
class Image;
}  // namespace Engine::UI

namespace Qel {

class ServiceFade : public AgentObject<ServiceFade> {
    ENGINE_COMPONENT(ServiceFade, AgentObject<ServiceFade>)
public:
    static constexpr const char* template_path = "FadeScreen";

    // Targets above this show the cover and raise the began-to-get-dark event.
    static constexpr float darkThreshold = 0.9f;
    // Targets below this hide the cover and raise the fully-visible event.
    static constexpr float clearThreshold = 0.01f;
    // The most the curtain grows in one frame, so that it is never drawn in one jump.
    static constexpr float curtainStepCap = 0.02f;

    static Engine::RoutineHandle FadeScreen(float target_alpha, float duration, Action callback);
    // A colour equal to fully transparent black means the template's own colour.
    static Engine::RoutineHandle FadeScreen(float target_alpha, float duration, Action callback,
                                            Engine::Color background_color);
    static Engine::RoutineHandle FadeScreenFillAmount(float target, float duration, Action callback,
                                                      bool visible_loading_ui);
    // Sets the cover's opacity at once, without events and without showing or hiding it.
    static void SetAlpha(float target_alpha);
    static void ShowLoadingUI();
    static void HideLoadingUI();
    static void SceneTransition(bool open, Action callback, float fade_time);

    // Adds the receiver unless an equal one (`IFadeCallbackReceiver::Equals`) is listed.
    static void AddReceiver(IFadeCallbackReceiver* receiver);
    // Removes the listed receiver equal to this one.
    static void RemoveReceiver(IFadeCallbackReceiver* receiver);
    // Whether this very receiver is listed (not merely an equal one).
    static bool HasReceiver(const IFadeCallbackReceiver* receiver);
    template <class T>
    static void RemoveReceiver()
    {
        for (auto& r : Receivers())
            if (dynamic_cast<T*>(r.receiver)) r.receiver = nullptr;
        Sweep();
    }
    template <class T>
    static T* FindReceiver()
    {
        for (auto& r : Receivers())
            if (r.Live())
                if (auto* t = dynamic_cast<T*>(r.receiver)) return t;
        return nullptr;
    }

    // What the cover is made of; read by tests and by the transitions' loading interface.
    Engine::UI::CanvasGroup* FadeGroup() const { return fade_group.Get(); }
    Engine::UI::Image* Curtain() const { return imageFillAmount.Get(); }
    Engine::Color DefaultColor() const { return default_color; }
    bool IsCovering() const;

protected:
    void AgentAwake() override;

private:
    struct Receiver {
        IFadeCallbackReceiver* receiver = nullptr;
        // Set when the receiver is a scene object: a destroyed one is dropped unheard.
        std::shared_ptr<Engine::detail::Anchor> anchor;
        bool Live() const { return receiver && (!anchor || anchor->alive); }
    };
    struct FadeJob;
    struct FadeJobFillAmount;

    static bool Same(const IFadeCallbackReceiver* listed, const IFadeCallbackReceiver* receiver);

    static std::list<Receiver>& Receivers();
    static void Sweep();
    static void Raise(void (IFadeCallbackReceiver::*moment)());
    static void RaiseBeganToGetDark();
    static void RaiseBecameFullyVisible();
    static ServiceFade* Cover();
    static void FinishRunningJobs();
    static void RunCallback(Action& callback);
    static Engine::Routine RunFade(std::shared_ptr<FadeJob> job);
    static Engine::Routine RunCurtain(std::shared_ptr<FadeJobFillAmount> job);

    void SetChildrenActive(bool active);
    // The pages of the loading interface (the acorn, its leaves, the rolling nut) are drawn only
    // while a scene changes: they are read while the cover closes and given back once it is open.
    void ReadLoadingPagesAhead() const;
    void LetLoadingPagesGo() const;
    std::vector<const Engine::Texture*> LoadingPages() const;

    Engine::Ref<Engine::UI::CanvasGroup> fade_group;
    std::vector<Engine::Ref<Engine::GameObject>> children;
    Engine::Ref<Engine::UI::Graphic> background;
    Engine::Ref<Engine::UI::Image> imageFillAmount;
    Engine::Color default_color{0, 0, 0, 1};
};

}  // namespace Qel

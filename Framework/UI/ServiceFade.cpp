/*
 * Runs the screen cover through two kinds of timed job, an opacity fade and a fill curtain, each a
 * routine sharing its state with a static slot. Starting either kind first finishes what is in
 * both slots, then sets up the cover and hands the job to RoutineHost. At its end a job frees its
 * slot, hides the cover if the target was clear, raises the event and runs the callback, in that
 * order. Receivers sit in a list whose dead entries are swept out when no event is being raised.
 */
#include "Framework/UI/ServiceFade.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Interface/CanvasGroup.h"
#include "Engine/Interface/Image.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Schema.h"
#include "Engine/World/Time.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Timing/RoutineHost.h"
#include "Framework/Utils/Utils.h"

namespace Qel {

// Shared by the routine and runningFade, so FinishRunningJobs can reach a fade in progress. The
// multiplier is the alpha change per second, and 0 ends the loop in RunFade.
struct ServiceFade::FadeJob {
    float multiplier = 0;
    float alpha = 0;
    Engine::Ref<Engine::UI::CanvasGroup> target;
    Action callback;
    Engine::RoutineHandle job;
};

// Half of the duration goes to moving the curtain and, for targets above 0, the other half to
// holding it; time counts the hold.
struct ServiceFade::FadeJobFillAmount {
    float multiplier = 0;
    float target = 0;
    float duration = 0;
    float time = 0;
    bool visible_loading_ui = false;
    Engine::Ref<Engine::UI::Image> image;
    Action callback;
    Engine::RoutineHandle job;
};

namespace {
// Held as void because the job types are private to ServiceFade. Each slot takes one job type,
// FadeJob here and FadeJobFillAmount below, and the static casts depend on that.
Engine::RunStatic<std::shared_ptr<void>> runningFade;
Engine::RunStatic<std::shared_ptr<void>> runningCurtain;
// How deep the receivers are being told; entries are only erased at depth 0.
Engine::RunStatic<int> raising;

// Compares the squared distance, so colours less than 0.00001 apart count as equal.
bool SameColor(Engine::Color a, Engine::Color b)
{
    float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
}  // namespace

// A list, because Raise keeps an iterator across calls that may add receivers, and adding to a
// list leaves its iterators valid.
std::list<ServiceFade::Receiver>& ServiceFade::Receivers()
{
    static Engine::RunStatic<std::list<Receiver>> receivers;
    return *receivers;
}

void ServiceFade::Sweep()
{
    if (*raising > 0) return;
    Receivers().remove_if([](const Receiver& r) { return !r.Live(); });
}

// An Equals that throws is logged and counts as not equal, so the search goes on.
bool ServiceFade::Same(const IFadeCallbackReceiver* listed, const IFadeCallbackReceiver* receiver)
{
    if (listed == receiver) return true;
    try {
        return listed->Equals(*receiver);
    } catch (...) {
        Utils::LogException(std::current_exception(), "ServiceFade");
        return false;
    }
}

void ServiceFade::AddReceiver(IFadeCallbackReceiver* receiver)
{
    if (!receiver) return;
    for (auto& r : Receivers())
        if (r.Live() && Same(r.receiver, receiver)) return;
    Receiver entry{receiver, nullptr};
    // The anchor lets Live notice a destroyed scene object. Other receivers have none and must be
    // removed before they die, or the list keeps a dangling pointer.
    if (auto* object = dynamic_cast<Engine::Object*>(receiver)) entry.anchor = object->Anchor();
    Receivers().push_back(std::move(entry));
}

void ServiceFade::RemoveReceiver(IFadeCallbackReceiver* receiver)
{
    if (!receiver) return;
    auto& list = Receivers();
    // The very receiver first, so that of several equal ones listed by hand the caller's goes.
    auto it = std::find_if(list.begin(), list.end(), [&](const Receiver& r) { return r.receiver == receiver; });
    if (it == list.end())
        it = std::find_if(list.begin(), list.end(),
                          [&](const Receiver& r) { return r.Live() && Same(r.receiver, receiver); });
    // Emptied rather than erased, since a Raise further up the stack may hold an iterator to this
    // entry.
    if (it != list.end()) it->receiver = nullptr;
    Sweep();
}

bool ServiceFade::HasReceiver(const IFadeCallbackReceiver* receiver)
{
    if (!receiver) return false;
    for (auto& r : Receivers())
        if (r.Live() && r.receiver == receiver) return true;
    return false;
}

// Walks the list taking each successor before the call; while it walks, removals only empty
// their entries (the sweep waits for the end), so a receiver may remove itself or another.
void ServiceFade::Raise(void (IFadeCallbackReceiver::*moment)())
{
    auto& list = Receivers();
    // A depth and not a flag, because a receiver may start a fade that raises another event inside
    // this one. The inner walk must not sweep entries the outer one still needs.
    ++*raising;
    for (auto it = list.begin(); it != list.end();) {
        // A receiver added during the last entry's call waits for the next event, while one added
        // earlier in the walk is still reached.
        auto next = std::next(it);
        if (it->Live()) {
            try {
                (it->receiver->*moment)();
            } catch (...) {
                Utils::LogException(std::current_exception(), "ServiceFade");
            }
        }
        it = next;
    }
    --*raising;
    Sweep();
}

void ServiceFade::RaiseBeganToGetDark()
{
    Raise(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
}

void ServiceFade::RaiseBecameFullyVisible()
{
    Raise(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
}

// Collects the parts of the cover and then switches it off. The curtain is the image on the first
// child, so that child belongs both to the curtain and to the children that ShowLoadingUI
// switches. The template's colour is read here, before a fade can replace it.
void ServiceFade::AgentAwake()
{
    auto& root = gameObject();
    fade_group = Engine::Ref<Engine::UI::CanvasGroup>(root.GetComponent<Engine::UI::CanvasGroup>());
    background = Engine::Ref<Engine::UI::Graphic>(root.GetComponent<Engine::UI::Graphic>());
    children.clear();
    for (auto& child : root.Children()) children.emplace_back(*child);
    if (root.ChildCount() > 0)
        imageFillAmount = Engine::Ref<Engine::UI::Image>(root.Child(0).GetComponent<Engine::UI::Image>());
    if (background) default_color = background->color;
    if (!fade_group) Engine::Log::Error("ServiceFade: the cover {} has no CanvasGroup on its root", root.Path());
    if (!background) Engine::Log::Error("ServiceFade: the cover {} has no graphic on its root", root.Path());
    root.SetActive(false);
}

bool ServiceFade::IsCovering() const
{
    return gameObject().ActiveSelf();
}

void ServiceFade::SetChildrenActive(bool active)
{
    for (auto& child : children)
        if (child) child->SetActive(active);
}

std::vector<const Engine::Texture*> ServiceFade::LoadingPages() const
{
    std::vector<const Engine::Texture*> pages;
    for (const auto& child : children) {
        if (!child) continue;
        // Several images may share a texture, so each texture is listed once.
        for (const Engine::UI::Image* image : child->GetComponentsInChildren<Engine::UI::Image>(true))
            if (image->sprite && image->sprite->texture &&
                std::find(pages.begin(), pages.end(), image->sprite->texture.get()) == pages.end())
                pages.push_back(image->sprite->texture.get());
    }
    return pages;
}

void ServiceFade::ReadLoadingPagesAhead() const
{
    for (const Engine::Texture* page : LoadingPages()) page->ReadAhead();
}

// A page that the scene now shown drew in the last frame stays.
void ServiceFade::LetLoadingPagesGo() const
{
    for (const Engine::Texture* page : LoadingPages()) page->LetGo();
}

ServiceFade* ServiceFade::Cover()
{
    CheckUIAgent(template_path, true);
    return Instance();
}

// The callback is taken out before it is called, so it runs at most once even if it starts a fade
// that comes back here. An exception is logged and does not reach the fade.
void ServiceFade::RunCallback(Action& callback)
{
    Action call = std::exchange(callback, nullptr);
    if (!call) return;
    try {
        call();
    } catch (...) {
        Utils::LogException(std::current_exception(), "Service Fade Callback");
    }
}

// Ends both kinds of job early. The cover stays at the opacity or fill it had reached, and the
// interrupted job does not raise its closing event; its callback still runs.
void ServiceFade::FinishRunningJobs()
{
    if (auto job = std::static_pointer_cast<FadeJob>(*runningFade)) {
        Utility::QelDebugExtensions::Warning(
            QelDebug::SceneLoader, "ServieFade ► The current dimming operation is interrupted to start a new one.");
        // The slot is cleared and the routine stopped before the callback, which may itself start
        // a fade and must not find the old job still running.
        runningFade = nullptr;
        job->multiplier = 0;
        RoutineHost::Stop(job->job);
        RunCallback(job->callback);
    }
    if (auto job = std::static_pointer_cast<FadeJobFillAmount>(*runningCurtain)) {
        Utility::QelDebugExtensions::Warning(
            QelDebug::SceneLoader, "ServieFade ► The current dimming operation is interrupted to start a new one.");
        runningCurtain = nullptr;
        job->multiplier = 0;
        RoutineHost::Stop(job->job);
        RunCallback(job->callback);
    }
}

Engine::RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, Action callback)
{
    return FadeScreen(target_alpha, duration, std::move(callback), Engine::Color{0, 0, 0, 0});
}

Engine::RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, Action callback,
                                              Engine::Color background_color)
{
    ServiceFade* cover = Cover();
    if (!cover) {
        // Without a cover a target of 0.5 raises neither event, but the callback still runs and
        // the returned handle is empty.
        if (target_alpha > 0.99f)
            RaiseBeganToGetDark();
        else if (target_alpha < 0.1f)
            RaiseBecameFullyVisible();
        RunCallback(callback);
        return {};
    }
    FinishRunningJobs();
    if (cover->fade_group) cover->fade_group->SetEnabled(true);
    // A curtain switches the group and the background off, so a fade has to switch them on again.
    if (cover->background) {
        cover->background->SetEnabled(true);
        cover->background->color =
            SameColor(background_color, Engine::Color{0, 0, 0, 0}) ? cover->default_color : background_color;
    }
    if (cover->imageFillAmount) {
        cover->imageFillAmount->fillAmount = 1;
        cover->imageFillAmount->gameObject().SetActive(false);
    }
    // Targets between the two thresholds neither show nor hide the cover: fading a hidden cover to
    // 0.5 changes its alpha and leaves it hidden.
    if (target_alpha > darkThreshold) {
        cover->ReadLoadingPagesAhead();
        RaiseBeganToGetDark();
        cover->gameObject().SetActive(true);
    }
    if (duration > 0 && cover->fade_group) {
        auto job = std::make_shared<FadeJob>();
        job->alpha = std::clamp(target_alpha, 0.f, 1.f);
        job->target = cover->fade_group;
        job->multiplier = Utils::CalcMultiplier(cover->fade_group->alpha, job->alpha, duration);
        job->callback = std::move(callback);
        // The slot is filled before Start because the routine may end at once, when the alpha is
        // already at the target, and it clears the slot itself. The handle is then no longer
        // running and an empty one is returned.
        runningFade = job;
        auto handle = RoutineHost::Start(RunFade(job));
        if (!handle.IsRunning()) return {};
        job->job = handle;
        return handle;
    }
    if (cover->fade_group) cover->fade_group->alpha = std::clamp(target_alpha, 0.f, 1.f);
    if (target_alpha < clearThreshold) {
        cover->gameObject().SetActive(false);
        cover->LetLoadingPagesGo();
        RaiseBecameFullyVisible();
    }
    RunCallback(callback);
    return {};
}

Engine::Routine ServiceFade::RunFade(std::shared_ptr<FadeJob> job)
{
    // The exact comparison relies on MoveTowards stopping on the target. With a multiplier of 2.5
    // and frames of 0.016 s each step is 0.04, so going from 0 to 1 takes about 25 frames. A
    // destroyed group also ends the loop, and the steps below still run.
    while (job->multiplier > 0 && job->target && job->target->alpha != job->alpha) {
        job->target->alpha = Engine::Mathf::MoveTowards(job->target->alpha, job->alpha,
                                                        job->multiplier * Engine::Time::UnscaledDeltaTime());
        co_await Engine::NextFrame();
    }
    // Cleared only if the slot still holds this job, so that a newer fade is not forgotten.
    if (std::static_pointer_cast<FadeJob>(*runningFade) == job) runningFade = nullptr;
    job->job = {};
    if (job->alpha < clearThreshold) {
        if (auto* cover = Instance()) {
            cover->gameObject().SetActive(false);
            cover->LetLoadingPagesGo();
        }
        RaiseBecameFullyVisible();
    }
    // Last, with the slot already free, so a callback that starts the next fade does not interrupt
    // this one.
    RunCallback(job->callback);
}

Engine::RoutineHandle ServiceFade::FadeScreenFillAmount(float target, float duration, Action callback,
                                                        bool visible_loading_ui)
{
    ServiceFade* cover = Cover();
    if (!cover) {
        if (target > 0.99f)
            RaiseBeganToGetDark();
        else if (target < 0.1f)
            RaiseBecameFullyVisible();
        RunCallback(callback);
        return {};
    }
    FinishRunningJobs();
    cover->gameObject().SetActive(true);
    if (cover->fade_group) cover->fade_group->SetEnabled(false);
    if (cover->background) cover->background->SetEnabled(false);
    if (target > darkThreshold) {
        cover->ReadLoadingPagesAhead();
        RaiseBeganToGetDark();
        if (cover->imageFillAmount) {
            cover->imageFillAmount->gameObject().SetActive(true);
            // A closing curtain starts from the opposite fill, 0 for a target of 1. An opening one
            // starts from the fill it was left with, which is 1 after FadeScreen.
            cover->imageFillAmount->fillAmount = 1 - target;
        }
    }
    if (duration > 0 && cover->imageFillAmount) {
        auto job = std::make_shared<FadeJobFillAmount>();
        job->target = std::clamp(target, 0.f, 1.f);
        job->duration = duration;
        job->visible_loading_ui = visible_loading_ui;
        job->image = cover->imageFillAmount;
        job->image->gameObject().SetActive(true);
        float half = duration * 0.5f;
        // The whole movement has to fit in half of the duration: from 0 to 1 with a duration of 1
        // s gives 2 per second. If the fill is already at the target this is 0, and RunCurtain
        // skips the hold as well.
        job->multiplier = half > 0 ? std::fabs(job->target - job->image->fillAmount) / half : 0;
        job->callback = std::move(callback);
        runningCurtain = job;
        auto handle = RoutineHost::Start(RunCurtain(job));
        if (!handle.IsRunning()) return {};
        job->job = handle;
        return handle;
    }
    // No job: the canvas group takes the target, and a clear target uncovers the screen as the
    // end of a curtain would, so that a zero-length curtain to 0 never leaves the cover up.
    if (cover->fade_group) cover->fade_group->alpha = std::clamp(target, 0.f, 1.f);
    if (target < clearThreshold) {
        cover->gameObject().SetActive(false);
        cover->LetLoadingPagesGo();
        RaiseBecameFullyVisible();
    }
    RunCallback(callback);
    return {};
}

Engine::Routine ServiceFade::RunCurtain(std::shared_ptr<FadeJobFillAmount> job)
{
    while (job->multiplier > 0 && job->image && job->image->fillAmount != job->target) {
        // At 2 per second a frame of 1/60 s would move 0.033; the cap makes it 0.02, so closing
        // takes about 50 frames, or 0.83 s instead of 0.5 s.
        float step = std::min(job->multiplier * Engine::Time::UnscaledDeltaTime(), curtainStepCap);
        job->image->fillAmount = Engine::Mathf::MoveTowards(job->image->fillAmount, job->target, step);
        co_await Engine::NextFrame();
    }
    // The loading interface appears once the curtain has stopped moving, before the hold begins.
    if (job->visible_loading_ui && job->target > 0.5f) {
        job->visible_loading_ui = false;
        ShowLoadingUI();
    }
    // A curtain that stays closed is held for the other half of the duration before its callback.
    // Opening to 0 has no hold.
    if (job->target > 0) {
        while (job->multiplier > 0 && job->time < job->duration * 0.5f) {
            co_await Engine::NextFrame();
            job->time += Engine::Time::UnscaledDeltaTime();
        }
    }
    if (std::static_pointer_cast<FadeJobFillAmount>(*runningCurtain) == job) runningCurtain = nullptr;
    job->job = {};
    if (job->target < clearThreshold) {
        if (auto* cover = Instance()) {
            cover->gameObject().SetActive(false);
            cover->LetLoadingPagesGo();
        }
        RaiseBecameFullyVisible();
    }
    RunCallback(job->callback);
}

void ServiceFade::SetAlpha(float target_alpha)
{
    ServiceFade* cover = Cover();
    if (!cover) return;
    // A fade left running would overwrite the new alpha on its next frame. The callbacks of
    // interrupted jobs run here, before the value is set.
    FinishRunningJobs();
    if (cover->fade_group) cover->fade_group->alpha = std::clamp(target_alpha, 0.f, 1.f);
}

void ServiceFade::ShowLoadingUI()
{
    if (auto* cover = Instance()) cover->SetChildrenActive(true);
}

void ServiceFade::HideLoadingUI()
{
    if (auto* cover = Instance()) cover->SetChildrenActive(false);
}

// Opening means uncovering: true fades to 0 and false to 1.
void ServiceFade::SceneTransition(bool open, Action callback, float fade_time)
{
    FadeScreen(open ? 0.f : 1.f, fade_time, std::move(callback));
}

ENGINE_REGISTER_COMPONENT(ServiceFade);

}  // namespace Qel

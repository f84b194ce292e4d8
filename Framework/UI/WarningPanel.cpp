/*
 * Builds one modal dialog per request and manages it until it is destroyed. The presets and Show
 * go through Open, which makes the panel and records it in held; the setters then switch on the
 * parts they need and return the panel for chaining. Buttons, background taps, the countdown in
 * Update and the static Hide end in HideMessage, which lets the panel go at most once.
 * OrderedViewsManager reports back through OnVisibilityChanged, which can make an older panel the
 * held one again.
 */
#include "Framework/UI/WarningPanel.h"

#include <cmath>
#include <stdexcept>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Text.h"
#include "Engine/Interface/Toggle.h"
#include "Engine/World/Resources.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Template.h"
#include "Engine/World/Time.h"
#include "Framework/Host/AgentObject.h"
#include "Framework/Host/ServiceContainer.h"
#include "Framework/Languages/Languages.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Framework/UI/EndlessRotation.h"
#include "Framework/UI/OrderedViewsManager.h"
#include "Framework/Utils/Utils.h"

namespace Qel {
namespace {
// The panel that IsShown, Hide and ShowWarningTryLater work on. It is a reference, not an owner:
// replacing it leaves the earlier panel on screen.
Engine::RunStatic<Engine::Ref<WarningPanel>> held;

// Below this the automatic close is off.
constexpr float autoCloseOff = -10;
}  // namespace

void WarningPanel::Reflect(Engine::Schema<WarningPanel>& s)
{
    // These strings tie template data to the members, so a name must stay as it is spelled here,
    // "tigle_text" included. The cast picks the HideMessage without arguments, since the overload
    // with a delay makes the bare name ambiguous.
    s.Field("animator", &Self::animator)
        .Field("panel", &Self::panel)
        .Field("tigle_text", &Self::tigle_text)
        .Field("warning_text", &Self::warning_text)
        .Field("toggle", &Self::toggle)
        .Field("toggle_text", &Self::toggle_text)
        .Field("image", &Self::image)
        .Field("process_indicator", &Self::process_indicator)
        .Field("accept_button", &Self::accept_button)
        .Field("cancel_button", &Self::cancel_button)
        .Field("fade_button", &Self::fade_button)
        .Method("HideMessage", static_cast<void (WarningPanel::*)()>(&Self::HideMessage));
}

void WarningPanel::Awake()
{
    // The listener is attached once, here; OnFadeClick later changes only the list and the flag
    // that FadeClicked reads.
    if (fade_button) fade_button->onClick.AddListener([this] { FadeClicked(); });
}

WarningPanel& WarningPanel::Open(bool layer_above_fade, bool isOrderedView)
{
    // Emptied first, so that while the new panel is being made the old one no longer counts as
    // shown.
    held = Engine::Ref<WarningPanel>();
    WarningPanel* made = nullptr;
    if (auto source = Engine::Resources::TryLoad<Engine::Template>(template_path)) {
        auto& copy = ServiceContainer::InstantiateUI(*source, !layer_above_fade);
        made = copy.GetComponent<WarningPanel>();
        if (!made) {
            Engine::Log::Error("WarningPanel: the template {} has no WarningPanel on its root", template_path);
            // A copy without the component could never be closed through this class, so it is
            // destroyed and the placeholder takes over.
            Engine::Destroy(copy);
        }
    } else {
        detail::WarnMissingAgentTemplate(Utility::FullTypeName<WarningPanel>(), template_path);
    }
    if (!made) {
        // The placeholder is a bare component on the service container, with no object of its own.
        // The flag makes the setters return early and HideMessage remove the component alone.
        made = &ServiceContainer::AddComponent<WarningPanel>();
        made->is_empty_template = true;
    }
    // A panel above the fade stays out of the ordering even when isOrderedView is true.
    if (!layer_above_fade && isOrderedView) OrderedViewsManager::AddView(made, 0);
    made->Trigger("Show");
    held = Engine::Ref<WarningPanel>(made);
    return *made;
}

WarningPanel* WarningPanel::Show(bool layer_above_fade, bool isOrderedView)
{
    return &Open(layer_above_fade, isOrderedView);
}

WarningPanel* WarningPanel::Show(std::string_view message, bool layer_above_fade, bool isOrderedView)
{
    return &Open(layer_above_fade, isOrderedView).SetMessage(message);
}

bool WarningPanel::IsShown()
{
    return static_cast<bool>(*held);
}

void WarningPanel::Hide()
{
    // The panel is fetched through the reference, so with nothing held the call does nothing.
    if (auto* panel = held->Get()) panel->HideMessage();
}

WarningPanel::Texts WarningPanel::UpdateApplicationTexts()
{
    return UpdateApplicationTexts(Languages::GetLanguage());
}

std::string WarningPanel::TryLaterText()
{
    return TryLaterText(Languages::GetLanguage());
}

std::string WarningPanel::PleaseWaitText()
{
    return PleaseWaitText(Languages::GetLanguage());
}

WarningPanel* WarningPanel::ShowUpdateApplication()
{
    return ShowUpdateApplication(Languages::GetLanguage());
}

WarningPanel* WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView)
{
    return ShowWarningTryLater(layer_above_fade, isOrderedView, Languages::GetLanguage());
}

WarningPanel* WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink)
{
    return ShowPleaseWait(layer_above_fade, externalLink, Languages::GetLanguage());
}

WarningPanel::Texts WarningPanel::UpdateApplicationTexts(Languages::Language language)
{
    // Russian is the one translation here; any other language gets the English pair.
    if (language == Languages::Language::Russian) return {"Вышло важное обновление!", "Пожалуйста, обновите игру!"};
    return {"Update is available!", "Please update!"};
}

std::string WarningPanel::TryLaterText(Languages::Language language)
{
    if (language == Languages::Language::Russian) return "Ой, что-то сломалось. Пожалуйста, повторите попытку позже.";
    return "Oh, something broken. Please try again later.";
}

std::string WarningPanel::PleaseWaitText(Languages::Language language)
{
    using L = Languages::Language;
    switch (language) {
    case L::Arabic: return "ارجوك انتظر";
    case L::Chinese: return "请耐心等待";
    case L::French: return "S'il vous plaît, attendez";
    case L::German: return "Warten Sie mal";
    case L::Italian: return "Attendere prego";
    case L::Polish: return "Proszę czekać";
    case L::Portuguese: return "Por favor aguarde";
    case L::Russian: return "Пожалуйста, подождите";
    case L::Spanish: return "Por favor espera";
    default: return "Please wait";
    }
}

WarningPanel* WarningPanel::ShowUpdateApplication(Languages::Language language)
{
    auto texts = UpdateApplicationTexts(language);
    // The second argument has no effect here, because a panel above the fade is not ordered.
    auto& panel = Open(true, true);
    panel.SetTitle(texts.title).SetMessage(texts.message);
    // Only a phone has a store page to open; elsewhere the button simply closes the panel.
    panel.OnAccept(nullptr, true);
    return &panel;
}

WarningPanel* WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView, Languages::Language language)
{
    // A held panel is returned as it is, whatever it shows, and the arguments are ignored.
    // Repeated failures therefore do not pile up dialogs.
    if (auto* panel = held->Get()) return panel;
    return Show(TryLaterText(language), layer_above_fade, isOrderedView);
}

WarningPanel* WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink, Languages::Language language)
{
    auto& panel = Open(layer_above_fade, externalLink);
    // With no action but closing enabled, a tap on the background dismisses the wait. Without this
    // call closeOnFade stays false and the tap does nothing.
    panel.SetMessage(PleaseWaitText(language)).SetEndlessProgress(true).OnFadeClick(nullptr, true);
    return &panel;
}

WarningPanel* WarningPanel::ShowNoConnection(bool layer_above_fade, bool isOrderedView)
{
    auto& panel = Open(layer_above_fade, isOrderedView);
    // No accept action is set here; a caller adds one with OnAccept, and SetImage lets a tap on
    // the picture trigger it too.
    panel.SetImage(Engine::Resources::Load<Engine::Sprite>(noInternetPicture), true);
    return &panel;
}

void WarningPanel::Trigger(const char* name)
{
    if (animator) animator->SetTrigger(name);
}

WarningPanel& WarningPanel::SetTitle(std::string_view title)
{
    if (is_empty_template || !tigle_text) return *this;
    // Activating the object lets a template keep this line hidden until a title is given.
    tigle_text->gameObject().SetActive(true);
    tigle_text->text = std::string(title);
    return *this;
}

WarningPanel& WarningPanel::SetMessage(std::string_view message)
{
    if (is_empty_template || !warning_text) return *this;
    warning_text->gameObject().SetActive(true);
    warning_text->text = std::string(message);
    return *this;
}

WarningPanel& WarningPanel::OnAccept(const Action& action, bool close_on_accept)
{
    if (is_empty_template || !accept_button) return *this;
    accept_button->gameObject().SetActive(true);
    // The action is registered ahead of the close. Calls add up: a second OnAccept keeps the first
    // action, and a repeated close is absorbed by the disposed check in HideMessage.
    if (action) accept_button->onClick.AddListener([action] { action(); });
    if (close_on_accept) accept_button->onClick.AddListener([this] { HideMessage(); });
    return *this;
}

WarningPanel& WarningPanel::OnCancel(const Action& action, bool close_on_cancel)
{
    if (is_empty_template || !cancel_button) return *this;
    cancel_button->gameObject().SetActive(true);
    if (action) cancel_button->onClick.AddListener([action] { action(); });
    // One closing listener is enough however often OnCancel is called. A later call with false
    // does not take it away.
    if (close_on_cancel && !cancelCloses) {
        cancelCloses = true;
        cancel_button->onClick.AddListener([this] { HideMessage(); });
    }
    return *this;
}

WarningPanel& WarningPanel::OnFadeClick(Action action, bool close_on_click)
{
    if (is_empty_template) return *this;
    if (action) click_on_fade.push_back(std::move(action));
    // Actions accumulate, but the last call alone decides whether a tap closes the panel.
    closeOnFade = close_on_click;
    return *this;
}

void WarningPanel::FadeClicked()
{
    // Works on a copy, because an action may call OnFadeClick and grow the list during the loop.
    auto actions = click_on_fade;
    for (auto& action : actions) {
        try {
            action();
        } catch (...) {
            // A failing action is logged, so the remaining ones still run and the panel can still
            // close.
            Utils::LogException(std::current_exception(), "Warning Panel");
        }
    }
    // Read after the actions, so one of them can still change whether this tap closes the panel.
    if (closeOnFade) HideMessage();
}

WarningPanel& WarningPanel::SetImage(std::shared_ptr<Engine::Sprite> picture, bool isBlinking)
{
    if (is_empty_template || !image) return *this;
    image->gameObject().SetActive(true);
    // A null picture keeps the sprite the template already has.
    if (picture) image->sprite = std::move(picture);
    auto* tap = image->GetComponent<Engine::UI::Button>();
    // The listener is added together with the button, so calling SetImage again does not make one
    // tap count twice. The accept button is looked up at tap time, which lets OnAccept come before
    // or after.
    if (!tap) {
        tap = &image->gameObject().AddComponent<Engine::UI::Button>();
        tap->transition = Engine::UI::Transition::None;
        tap->onClick.AddListener([this] {
            if (accept_button) accept_button->onClick.Invoke();
        });
    }
    if (isBlinking) {
        Engine::UI::Image* picture = image.Get();
        float from = picture->color.a;
        // The duration equals the distance, so alpha moves one unit per second: from 1 it goes to
        // 0.25 in 0.75 seconds, from 0.4 to 1 in 0.6 seconds.
        float to = from == 1 ? 0.25f : 1.f;
        Engine::Tween::To([picture] { return picture->color.a; }, [picture](float a) { picture->color.a = a; }, to,
                          std::fabs(to - from))
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Yoyo)
            .SetUpdate(true)
            .SetLink(*picture);
    }
    return *this;
}

WarningPanel& WarningPanel::SetToggle(std::string_view message, const Delegate<void(bool)>& onChange, bool def_value)
{
    if (is_empty_template || !toggle) return *this;
    if (message.empty()) {
        toggle->gameObject().SetActive(false);
        return *this;
    }
    toggle->gameObject().SetActive(true);
    if (toggle_text) toggle_text->text = std::string(message);
    // Order matters: old listeners go first and the new one comes after the default is set, so
    // neither callback hears the default as a change by the player.
    toggle->onValueChanged.RemoveAllListeners();
    toggle->SetIsOn(def_value);
    if (onChange) toggle->onValueChanged.AddListener([onChange](bool on) { onChange(on); });
    return *this;
}

bool WarningPanel::TryGetToggleValue(bool& value) const
{
    // On false, value is left untouched, so the caller's own default survives.
    if (is_empty_template || !toggle) return false;
    value = toggle->isOn;
    return true;
}

WarningPanel& WarningPanel::SetEndlessProgress(bool with_rotation)
{
    // While the endless mode runs, further calls are ignored, even with another with_rotation.
    if (is_empty_template || !process_indicator || endless_process_enabled) return *this;
    endless_process_enabled = true;
    endlessRotation = with_rotation;
    process_indicator->gameObject().SetActive(true);
    if (with_rotation && !process_indicator->GetComponent<EndlessRotation>())
        process_indicator->gameObject().AddComponent<EndlessRotation>();
    StartEndless();
    return *this;
}

void WarningPanel::StartEndless()
{
    // On an inactive panel only the flag remains set, and OnVisibilityChanged starts the sweep
    // when the panel appears.
    if (gameObject().ActiveInHierarchy()) endlessJob = StartRoutine(Endless());
}

// The fill sweeps 0 to 1 and back every two seconds of real time, mirrored at each end, so the
// bar seems to run back and forth.
Engine::Routine WarningPanel::Endless()
{
    while (endless_process_enabled && process_indicator) {
        float t = Engine::Time::RealtimeSinceStartup();
        // At t = 0.5 the fill is 0.5, at 1 it is full, at 1.75 it is back to 0.25.
        float fill = 1 - std::fabs(std::fmod(t, 2.f) - 1);
        process_indicator->fillAmount = fill;
        if (fill < 0.01f || fill > 0.99f) {
            auto& object = process_indicator->gameObject();
            object.SetLocalScale({-object.LocalScale().x, 1, 1});
        }
        co_await Engine::NextFrame();
    }
}

void WarningPanel::StopIndicator()
{
    // Clearing the flag also allows SetEndlessProgress to start again later.
    endless_process_enabled = false;
    StopAllRoutines();
    endlessJob = {};
    if (!process_indicator) return;
    if (auto* rotation = process_indicator->GetComponent<EndlessRotation>()) Engine::Destroy(rotation);
    if (image) Engine::Tweens::Kill(*image);
}

WarningPanel& WarningPanel::SetProgress(float percent)
{
    if (is_empty_template) return *this;
    try {
        // Thrown and caught right here, so a missing indicator is logged while the call chain goes
        // on.
        if (!process_indicator) throw std::runtime_error("the panel has no progress indicator");
        StopIndicator();
        process_indicator->gameObject().SetActive(true);
        // The value is a fraction despite its name: 0.3 fills 30 percent, and 30 is clamped to a
        // full bar.
        process_indicator->fillAmount = std::clamp(percent, 0.f, 1.f);
    } catch (...) {
        Utils::LogException(std::current_exception(), "Warning Panel progress");
    }
    return *this;
}

WarningPanel& WarningPanel::HideProgressIndicator()
{
    if (is_empty_template || !process_indicator) return *this;
    StopIndicator();
    process_indicator->gameObject().SetActive(false);
    return *this;
}

void WarningPanel::HideMessage()
{
    if (disposed) return;
    disposed = true;
    // Cleared only if this panel is the held one, so closing an older panel does not hide a newer
    // one from IsShown. It happens before the animation, during which IsShown is already false.
    if (held->Get() == this) held = Engine::Ref<WarningPanel>();
    if (is_empty_template) {
        OrderedViewsManager::RemoveView(this);
        // Destroys the component, not its object, which is the shared service container.
        Engine::Destroy(this);
        return;
    }
    Trigger("Hide");
    Engine::GameObject* object = &gameObject();
    DelayedCallHandler::Invoke(this, {this, [object] { Engine::Destroy(object); }}, destroyDelay, true, true);
}

void WarningPanel::HideMessage(float delay)
{
    // Only sets the countdown that Update runs; a new call replaces the time left, and a value of
    // -10 or less switches it off.
    close_delay = delay;
}

void WarningPanel::Update()
{
    if (close_delay <= autoCloseOff) return;
    if (close_delay < 0) {
        // Back to the off value, so the updates during the closing animation return at once.
        close_delay = -20;
        HideMessage();
        return;
    }
    close_delay -= Engine::Time::UnscaledDeltaTime();
}

void WarningPanel::OnDestroy()
{
    OrderedViewsManager::RemoveView(this);
}

void WarningPanel::OnVisibilityChanged(bool visible)
{
    // The placeholder sits on the shared container, which must not be switched off with it.
    if (is_empty_template) return;
    auto& object = gameObject();
    if (!visible) {
        object.SetActive(false);
        return;
    }
    bool wasInactive = !object.ActiveSelf();
    object.SetActive(true);
    // A panel that comes back into view is the held one again, unless it is already closing.
    if (!disposed) held = Engine::Ref<WarningPanel>(this);
    // Open has already triggered the animation for a new panel, so it is replayed only after a
    // real hide.
    if (wasInactive) {
        Trigger("Show");
        if (endless_process_enabled) StartEndless();
    }
}

ENGINE_REGISTER_COMPONENT(WarningPanel);

}  // namespace Qel

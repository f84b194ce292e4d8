#pragma once
// The framework's one modal dialog: a title, a message, accept and cancel buttons, a check box, a
// picture and a progress indicator, configured fluently once shown, and ready-made presets. It
// is a copy of the template "WarningPanel" on the service canvas; the latest shown is the held
// panel (an older one stays on screen with its own buttons). Without the template a silent
// placeholder stands in, on which every setter does nothing, so callers never check.
//
//     WarningPanel::Show(false, true)->SetTitle(title).SetMessage(text).OnAccept({this, &Self::Retry}, true);

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Framework/Events/Delegate.h"
#include "Framework/Startup/Language.h"
#include "Framework/UI/IOrderedView.h"

namespace Engine {
class Animator;
struct Sprite;
}  // namespace Engine
namespace Engine::UI {
class Button;
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace Engine::UI

namespace Qel {

class WarningPanel : public Engine::Component, public IOrderedView {
    ENGINE_COMPONENT(WarningPanel, Engine::Component)
public:
    static constexpr const char* template_path = "WarningPanel";
    // The picture of the no-connection preset.
    static constexpr const char* noInternetPicture = "Art/Service/Nointernet";
    // How long the "Hide" animation plays before the panel is destroyed, in real seconds.
    static constexpr float destroyDelay = 0.5f;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::UI::RectTransform> panel;
    Engine::Ref<Engine::UI::Text> tigle_text;
    Engine::Ref<Engine::UI::Text> warning_text;
    Engine::Ref<Engine::UI::Toggle> toggle;
    Engine::Ref<Engine::UI::Text> toggle_text;
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::UI::Image> process_indicator;
    Engine::Ref<Engine::UI::Button> accept_button;
    Engine::Ref<Engine::UI::Button> cancel_button;
    // The button over the panel's background (outside its controls).
    Engine::Ref<Engine::UI::Button> fade_button;

    static void Reflect(Engine::Schema<WarningPanel>& s);

    // Opens a new panel: above the fade (last child of the service canvas) or under it, and
    // when under it and ordered, as an ordered view above every other.
    static WarningPanel* Show(bool layer_above_fade, bool isOrderedView);
    static WarningPanel* Show(std::string_view message, bool layer_above_fade, bool isOrderedView);
    static bool IsShown();
    static void Hide();

    // Presets. The texts follow the current language (`Languages::GetLanguage()`), or the one
    // given: Russian or English, and nine languages for please-wait.
    static WarningPanel* ShowUpdateApplication();
    static WarningPanel* ShowUpdateApplication(Languages::Language language);
    static WarningPanel* ShowWarningTryLater(bool layer_above_fade, bool isOrderedView);
    static WarningPanel* ShowWarningTryLater(bool layer_above_fade, bool isOrderedView, Languages::Language language);
    static WarningPanel* ShowPleaseWait(bool layer_above_fade, bool externalLink);
    static WarningPanel* ShowPleaseWait(bool layer_above_fade, bool externalLink, Languages::Language language);
    static WarningPanel* ShowNoConnection(bool layer_above_fade, bool isOrderedView);
    struct Texts {
        std::string title, message;
    };
    static Texts UpdateApplicationTexts();
    static Texts UpdateApplicationTexts(Languages::Language language);
    static std::string TryLaterText();
    static std::string TryLaterText(Languages::Language language);
    static std::string PleaseWaitText();
    static std::string PleaseWaitText(Languages::Language language);

    WarningPanel& SetTitle(std::string_view title);
    WarningPanel& SetMessage(std::string_view message);
    WarningPanel& OnAccept(const Action& action, bool close_on_accept = true);
    WarningPanel& OnCancel(const Action& action, bool close_on_cancel = true);
    WarningPanel& OnFadeClick(Action action, bool close_on_click = true);
    WarningPanel& SetImage(std::shared_ptr<Engine::Sprite> picture, bool isBlinking);
    WarningPanel& SetToggle(std::string_view message, const Delegate<void(bool)>& onChange, bool def_value);
    bool TryGetToggleValue(bool& value) const;
    WarningPanel& SetEndlessProgress(bool with_rotation);
    WarningPanel& SetProgress(float percent);
    WarningPanel& HideProgressIndicator();
    void HideMessage();
    void HideMessage(float delay);

    void OnVisibilityChanged(bool visible) override;

    bool IsEmptyTemplate() const { return is_empty_template; }
    bool IsDisposed() const { return disposed; }
    bool IsEndlessProgress() const { return endless_process_enabled; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static WarningPanel& Open(bool layer_above_fade, bool isOrderedView);
    void FadeClicked();
    void StopIndicator();
    void StartEndless();
    Engine::Routine Endless();
    void Trigger(const char* name);

    std::vector<Action> click_on_fade;
    bool closeOnFade = false;
    bool cancelCloses = false;
    bool is_empty_template = false;
    bool endless_process_enabled = false;
    bool endlessRotation = false;
    float close_delay = -20;
    bool disposed = false;
    Engine::RoutineHandle endlessJob;
};

}  // namespace Qel

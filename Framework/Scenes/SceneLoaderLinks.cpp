/*
 * Connects the scene loader to the fade, message, ads, analytics and language services through a
 * table of callbacks, so that it need not call them directly. Wired fills in the defaults, and
 * Current builds the table on first use and hands out a mutable reference, through which single
 * entries can be replaced.
 */
#include "Framework/Scenes/SceneLoaderLinks.h"

#include "Engine/Input/EventSystem.h"
#include "Engine/Interface/Text.h"
#include "Engine/World/RunStatic.h"
#include "Framework/AdsCore/AdsInterop.h"
#include "Framework/Analytics/AnalyticsManager.h"
#include "Framework/Languages/Languages.h"
#include "Framework/UI/ServiceFade.h"
#include "Framework/UI/ServiceMessage.h"
#include "Framework/UI/WarningPanel.h"

namespace Qel {

namespace {

using ADS::Core::AdsInterop;

// Each cover takes only part of the arguments: the fill ignores the colour, and the plain fade
// ignores loadingInterface.
void Fade(FadeType kind, float target, float duration, Action done, bool loadingInterface, Engine::Color colour)
{
    // The loader never picks the animated kind; a cover of its own would answer for it.
    if (kind == FadeType::FillAmount)
        ServiceFade::FadeScreenFillAmount(target, duration, std::move(done), loadingInterface);
    else
        ServiceFade::FadeScreen(target, duration, std::move(done), colour);
}

void ShowLoadingInterface(bool visible)
{
    if (visible)
        ServiceFade::ShowLoadingUI();
    else
        ServiceFade::HideLoadingUI();
}

void Message(std::optional<std::string> text)
{
    // Only a missing text hides the message; an empty string still counts as one to show.
    if (text)
        ServiceMessage::Show(*text, 0);
    else
        ServiceMessage::Hide(0);
}

void ListenAdVisibility(const Delegate<void(bool)>& listener, bool add)
{
    if (add)
        AdsInterop::fullscreenAdVisibilityChanged += listener;
    else
        AdsInterop::fullscreenAdVisibilityChanged -= listener;
}

SceneLoaderLinks Wired()
{
    SceneLoaderLinks links;
    links.fade = &Fade;
    links.setFadeAlpha = &ServiceFade::SetAlpha;
    links.showLoadingInterface = &ShowLoadingInterface;
    // Above the fade: the screen stays covered when no scene could be loaded.
    links.showNoConnection = [] { WarningPanel::ShowNoConnection(true, true); };
    links.message = &Message;
    links.ensureEventSystem = &Engine::EventSystem::Install;
    links.fullscreenAdVisible = &AdsInterop::IsFullscreenAdVisible;
    links.childrenAudience = &AdsInterop::IsChildrenAudience;
    links.listenAdVisibility = &ListenAdVisibility;
    links.logScreen = [](const std::string& screen) { AnalyticsManager::Log(AnalyticsEvents::LogScreen, screen); };
    links.languageIsRussian = [] { return Languages::GetLanguage() == Languages::Language::Russian; };
    return links;
}

}  // namespace

SceneLoaderLinks& SceneLoaderLinks::Current()
{
    static SceneLoaderLinks links = Wired();
    // The reset assigns over this same object, so references already handed out stay good, but
    // entries replaced since then go back to the defaults.
    static const int reset = Engine::RunStatics::Register([] { links = Wired(); });
    (void)reset;
    return links;
}

}  // namespace Qel

/*
 * Builds the developer menu's advert page: buttons and toggles that drive AdsManager, and text
 * lines that follow what the adverts do. OnCreateMenu makes the instance; Build lays the page out
 * from the top down and calls Subscribe last, when the texts its handlers write to exist. Results
 * come back through the framework's events and the mediation manager's signals, and land in the
 * AdFormat of their kind. An open page holds the interstitial interval at 0, so OnClosedMenu must
 * run to restore it and to detach the handlers, which refer to the instance.
 */
#include "Framework/Ads/HiddenMenuAdsExtension.h"

#include <fmt/format.h>

#include "Engine/Device/Ads/AdManager.h"
#include "Engine/Device/Ads/AdManagerBuilder.h"
#include "Engine/Device/Ads/AdsService.h"
#include "Engine/Device/Ads/AdsSettings.h"
#include "Engine/Device/Ads/BannerView.h"
#include "Engine/Device/Device.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/InputField.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Text.h"
#include "Engine/Interface/Toggle.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/RunStatic.h"
#include "Framework/Ads/AdsManager.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/DevMenu/HiddenMenuExtensionAttribute.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Framework/Utils/Utils.h"

namespace Qel::ADS {

namespace {

using Core::AdsManager;
using Engine::AdKind;
using Engine::BannerPosition;
using Engine::UI::RectTransform;

// Owns the page between OnCreateMenu and OnClosedMenu; widget callbacks that capture this depend
// on it staying alive.
Engine::RunStatic<std::shared_ptr<HiddenMenuAdsExtension>> instance;

// Null when there is no advert service, so callers test the result.
Engine::AdsSettings* Settings()
{
    auto* service = Engine::Device::Ads();
    return service ? &service->Settings() : nullptr;
}

Engine::UI::Text& WhiteText(RectTransform& row, float x0, float x1)
{
    auto& text =
        CanvasConstructor::AddText(row, {{x0, 1}, {x1, 1}}, {0, 0, 0, HiddenMenuAdsExtension::lineHeight}, 0.5f, 1);
    text.color = {1, 1, 1, 1};
    return text;
}

}  // namespace

void HiddenMenuAdsExtension::AdFormat::Shown()
{
    // Cleared for each new advert, so that a reward from the previous one does not count for this
    // one.
    completeCalled = false;
    if (adStatus) adStatus->text = "Visible";
}

// For a rewarded advert the text depends on completeCalled, so OnRewardedComplete has to come
// before OnRewardedClosed: "Completed" then becomes "Reward received", and without it the text is
// "Reward failed".
void HiddenMenuAdsExtension::AdFormat::Closed()
{
    if (!adStatus) return;
    if (type == AdKind::Rewarded)
        adStatus->text = completeCalled ? "Reward received" : "Reward failed";
    else
        adStatus->text = "Completed";
}

void HiddenMenuAdsExtension::AdFormat::SetLastNetwork(const std::string& text)
{
    if (!lastAdNetwork) return;
    std::string kind(Engine::ToString(type));
    lastAdNetwork->text = text.empty() ? "Last " + kind + " information not found" : "Last " + kind + ": " + text;
    if (auto* shown = lastAdNetwork->textComponent.Get()) shown->text = lastAdNetwork->text;
}

void HiddenMenuAdsExtension::AddAdsInfo(std::string& text)
{
    auto* settings = Settings();
    if (!settings) {
        text += "<b>Adverts: none on this device</b>\n";
        return;
    }
    text +=
        fmt::format("<b>{}</b>|Audience:<b>{}</b>|Inter delay:<b>{}</b>|Banner refresh:<b>{}</b>|Consent:<b>{}</b>\n",
                    settings->Version(), Engine::ToString(settings->Audience()), settings->InterstitialInterval(),
                    settings->BannerRefreshInterval(), Engine::ToString(settings->Consent()));
}

void HiddenMenuAdsExtension::AddDebugModeToggle(RectTransform& row)
{
    auto* settings = Settings();
    // The toggle starts from the settings' debug mode. A change also switches the ADS log channel,
    // even when there is no service.
    CanvasConstructor::AddToggle(row, "Debug Ads", settings && settings->DebugMode(),
                                 [](CanvasConstructor::ChangeToggle&, bool on) {
                                     Utility::QelDebugExtensions::SetEnabled(QelDebug::ADS, on);
                                     if (auto* s = Settings()) s->SetDebugMode(on);
                                 });
}

float HiddenMenuAdsExtension::OnCreateMenu(RectTransform& content, float height)
{
    *instance = std::make_shared<HiddenMenuAdsExtension>();
    return (*instance)->Build(content, height);
}

// Close has to run before the reset, because the handlers it detaches refer to the instance's own
// fields. With no page open nothing happens.
void HiddenMenuAdsExtension::OnClosedMenu()
{
    if (!*instance) return;
    (*instance)->Close();
    instance->reset();
}

HiddenMenuAdsExtension* HiddenMenuAdsExtension::Instance()
{
    return instance->get();
}

// Keeps a strip of the page free at the banner's edge by moving the scroll view's anchors. With a
// bannerShare of 0.1 the view would span 0.1 to 1 above a bottom banner and 0 to 0.9 below a top
// one.
void HiddenMenuAdsExtension::ApplyBannerSide(bool bottom)
{
    // The scroll view is the content's parent.
    auto* view = contentRect && contentRect->gameObject().Parent()
                     ? contentRect->gameObject().Parent()->GetComponent<RectTransform>()
                     : nullptr;
    if (!view) return;
    view->anchorMin.y = bottom ? bannerShare : 0;
    view->anchorMax.y = bottom ? 1 : 1 - bannerShare;
}

void HiddenMenuAdsExtension::SetBannerDown(bool down)
{
    int p = static_cast<int>(AdsManager::GetAdPos());
    // Values 0 to 2 are taken as the top row and 3 to 5 as the bottom row, so a step of 3 changes
    // the side and keeps the column: 1 becomes 4, and 4 becomes 1.
    if ((p > 2) != down) AdsManager::SetBannerPosition(static_cast<BannerPosition>(p < 3 ? p + 3 : p - 3));
    // Set without notifying, otherwise the toggle's callback would enter SetBannerDown again.
    if (bannerDownToggle && bannerDownToggle->isOn != down) bannerDownToggle->SetIsOnWithoutNotify(down);
    ApplyBannerSide(down);
}

// column must be 0 (left), 1 (centre) or 2 (right), as it indexes the arrays directly. The row
// follows the toggle, and is the top one when there is no toggle.
void HiddenMenuAdsExtension::MoveBanner(int column)
{
    bool down = bannerDownToggle && bannerDownToggle->isOn;
    static constexpr BannerPosition bottom[] = {BannerPosition::BottomLeft, BannerPosition::BottomCenter,
                                                BannerPosition::BottomRight};
    static constexpr BannerPosition top[] = {BannerPosition::TopLeft, BannerPosition::TopCenter,
                                             BannerPosition::TopRight};
    AdsManager::SetBannerPosition(down ? bottom[column] : top[column]);
}

// height is the distance already used from the top of content. Each block is placed at it and then
// adds its own height, and the sum is returned to the menu.
float HiddenMenuAdsExtension::Build(RectTransform& content, float height)
{
    contentRect = &content;
    // Kept as a member so that the button, this body and Close all name the same delegate. It
    // removes itself when called, so one press reports one closing.
    interstitialClosedOnce = Delegate<void()>([this] {
        AdsManager::OnInterstitialClosed() -= interstitialClosedOnce;
        adFormats[1].SetLastNetwork(AdsManager::GetInfoLastActiveAd(AdKind::Interstitial));
    });
    ApplyBannerSide(static_cast<int>(AdsManager::GetAdPos()) > 2);
    CanvasConstructor::AddText("- - - ADS - - -", content, lineHeight, height).color = {1, 1, 1, 1};
    height += lineHeight;
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner})
        height = CreateFormatScope(kind, content, height);

    auto& tools = CanvasConstructor::AddHorizontal(content, rowHeight, height);
    if (auto* service = Engine::Device::Ads()) {
        int managers = service->DefaultPreset()->ManagerCount();
        for (int i = 0; i < managers; ++i)
            CanvasConstructor::AddButton(tools, "Open Debugger " + std::to_string(i), [i] {
                // Only the index is captured: service and builder are looked up again at the
                // click, and an exception while opening is logged instead of leaving the button's
                // callback.
                try {
                    auto* ads = Engine::Device::Ads();
                    auto builder = ads ? ads->DefaultPreset() : nullptr;
                    if (!builder) return;
                    builder->WithManagerIndex(i);
                    if (auto manager = builder->Initialize()) manager->OpenDebugger();
                } catch (...) {
                    Utils::LogException(std::current_exception(), "Open Debugger");
                }
            });
    }
    CanvasConstructor::AddButton(tools, "ValidateAd", [] {
        if (auto* s = Settings()) s->ValidateIntegration();
    });
    height += rowHeight;

    if (auto* settings = Settings()) {
        // Read before it is overwritten, for Close to put back.
        interstiitalInterval = settings->InterstitialInterval();
        settings->SetInterstitialInterval(0);
    }
    Subscribe();
    return height;
}

// The kind's numeric value indexes adFormats, and Subscribe relies on the same order: 0 banner, 1
// interstitial, 2 rewarded. A kind takes rowHeight + 42 of the page, the banner one rowHeight more
// for its position buttons.
float HiddenMenuAdsExtension::CreateFormatScope(AdKind type, RectTransform& content, float height)
{
    AdFormat& format = adFormats[static_cast<std::size_t>(type)];
    format.type = type;
    auto& row = CanvasConstructor::AddHorizontal(content, rowHeight, height);
    if (type == AdKind::Banner)
        CanvasConstructor::AddToggle(row, "Banner", AdsManager::GetBannerVisible(),
                                     [](CanvasConstructor::ChangeToggle&, bool on) {
                                         if (on == AdsManager::GetBannerVisible()) return;
                                         on ? AdsManager::ShowSmallBanner() : AdsManager::HideSmallBanner();
                                     });
    else if (type == AdKind::Rewarded)
        CanvasConstructor::AddButton(row, "Rewarded", [] { AdsManager::ShowRewardedVideoAd(); });
    else
        CanvasConstructor::AddButton(row, "Interstitial", [this] {
            // The last network is known once the advert has closed.
            AdsManager::OnInterstitialClosed() += interstitialClosedOnce;
            AdsManager::ShowInterstitial();
        });
    RectTransform* texts = nullptr;
    CanvasConstructor::AddObject("Status", row, texts);
    format.adReadyInfo = &WhiteText(*texts, 0, 1);
    format.adStatus = &WhiteText(*texts, 0, 1);
    // Both lines are created at the same place, so the status moves one line down, below the
    // readiness.
    format.adStatus->gameObject().GetComponent<RectTransform>()->anchoredPosition = {0, -lineHeight};
    height += rowHeight;

    if (type == AdKind::Banner) {
        auto& side = CanvasConstructor::AddHorizontal(content, rowHeight, height);
        bannerDownToggle =
            &CanvasConstructor::AddToggle(side, "Ad Bot|Top", static_cast<int>(AdsManager::GetAdPos()) >= 3,
                                          [this](CanvasConstructor::ChangeToggle&, bool on) { SetBannerDown(on); });
        CanvasConstructor::AddButton(side, "Ad Left", [this] { MoveBanner(0); });
        CanvasConstructor::AddButton(side, "Ad Center", [this] { MoveBanner(1); });
        CanvasConstructor::AddButton(side, "Ad Right", [this] { MoveBanner(2); });
        height += rowHeight;
    }

    format.lastAdNetwork = &CanvasConstructor::AddInputField(content);
    auto* field = format.lastAdNetwork->gameObject().GetComponent<RectTransform>();
    // Stretched over the full width and hung from the top: a height of 300 puts the field 300
    // below the content's upper edge.
    field->anchorMin = {0, 1};
    field->anchorMax = {1, 1};
    field->pivot = {0.5f, 1};
    field->anchoredPosition = {0, -height};
    field->sizeDelta = {0, lineHeight};
    if (auto* image = format.lastAdNetwork->gameObject().GetComponent<Engine::UI::Image>())
        image->color = {0.745f, 0.784f, 0.784f, 1};
    height += 42;

    // An advert loaded before the page opened sent its signal too early for Subscribe, so
    // readiness is asked once here.
    if (auto* manager = AdsManager::current(); manager && manager->IsReady(type)) format.adReadyInfo->text = "Ready";
    format.SetLastNetwork(AdsManager::GetInfoLastActiveAd(type));
    return height;
}

void HiddenMenuAdsExtension::Subscribe()
{
    // Adds the handler and queues its removal with a copy of the same delegate, since the removal
    // must name the one that was added. The event is held by reference and has to outlive the
    // page.
    auto on = [this](SafeEvent<void()>& event, const Delegate<void()>& call) {
        event += call;
        unsubscribe.emplace_back([&event, call] { event -= call; });
    };
    AdFormat& banner = adFormats[0];
    AdFormat& inter = adFormats[1];
    AdFormat& rewarded = adFormats[2];
    on(AdsManager::OnBannerShown(), [&banner] { banner.Shown(); });
    on(AdsManager::OnBannerHidden(), [&banner] { banner.Closed(); });
    on(AdsManager::OnInterstitialShown(), [&inter] { inter.Shown(); });
    on(AdsManager::OnInterstitialClosed(), [&inter] { inter.Closed(); });
    on(AdsManager::OnRewardedShown(), [&rewarded] { rewarded.Shown(); });
    on(AdsManager::OnRewardedComplete(), [&rewarded] {
        rewarded.completeCalled = true;
        if (rewarded.adStatus) rewarded.adStatus->text = "Completed";
    });
    on(AdsManager::OnRewardedClosed(), [&rewarded] { rewarded.Closed(); });

    Engine::AdManager* manager = AdsManager::current();
    // Without a manager the page follows the framework's events alone.
    if (!manager) return;
    auto format = [this](AdKind kind) -> AdFormat& { return adFormats[static_cast<std::size_t>(kind)]; };
    connections.push_back(manager->loaded.Add(nullptr, [format](AdKind kind) {
        if (auto* t = format(kind).adReadyInfo) t->text = "Ready";
    }));
    connections.push_back(manager->failedToLoad.Add(nullptr, [format](AdKind kind, const std::string& error) {
        if (auto* t = format(kind).adReadyInfo) t->text = "Failed: " + error;
    }));
    connections.push_back(manager->failedToShow.Add(nullptr, [format](AdKind kind, const std::string& error) {
        if (auto* t = format(kind).adStatus) t->text = "Show failed: " + error;
    }));
    connections.push_back(manager->clicked.Add(nullptr, [format](AdKind kind) {
        if (auto* t = format(kind).adStatus) t->text = "Clicked";
    }));
    if (auto view = AdsManager::bannerView()) {
        connections.push_back(view->impression.Add(nullptr, [&banner](const Engine::AdImpression& i) {
            banner.Shown();
            // The network alone, or with the creative in brackets: network A and creative 7 give
            // A(7).
            banner.SetLastNetwork(i.creativeId.empty() ? i.network : i.network + "(" + i.creativeId + ")");
        }));
    }
}

// Undoes what Build and Subscribe set up. The delayed call at the end captures nothing, because
// OnClosedMenu drops its hold on the instance right after this returns.
void HiddenMenuAdsExtension::Close()
{
    if (auto* settings = Settings()) settings->SetInterstitialInterval(interstiitalInterval);
    for (auto& c : connections) c.Disconnect();
    connections.clear();
    for (auto& u : unsubscribe) u();
    unsubscribe.clear();
    // Still attached when the page closes before an interstitial it requested has closed.
    AdsManager::OnInterstitialClosed() -= interstitialClosedOnce;
    AdsManager::ResetLastInterstitialTime();
    // The banner goes back to the rule of the scene that is loaded again, whatever the page did.
    DelayedCallHandler::DelayedCall([] { AdsManager::RefreshSmallBannerForCurrentScene(); }, 1.f, true);
}

namespace {
void AddAdsInfoEntry(std::string& text)
{
    HiddenMenuAdsExtension::AddAdsInfo(text);
}
void AddDebugModeEntry(RectTransform& row)
{
    HiddenMenuAdsExtension::AddDebugModeToggle(row);
}
float CreateMenuEntry(RectTransform& content, float height)
{
    return HiddenMenuAdsExtension::OnCreateMenu(content, height);
}
void ClosedMenuEntry()
{
    HiddenMenuAdsExtension::OnClosedMenu();
}
QEL_HIDDEN_MENU_EXTENSION(BuildInfo, 100, AddAdsInfoEntry);
QEL_HIDDEN_MENU_EXTENSION(Utility, 0, AddDebugModeEntry);
// This entry and the OnClosed one are a pair: the first makes the instance, the second closes and
// releases it.
QEL_HIDDEN_MENU_EXTENSION(GUIBlock, -100, CreateMenuEntry);
QEL_HIDDEN_MENU_EXTENSION(OnClosed, 0, ClosedMenuEntry);
}  // namespace

}  // namespace Qel::ADS

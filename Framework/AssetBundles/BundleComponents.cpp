/*
 * Implements the scene components that show a bundle's progress, take a picture from a bundle or
 * start an update. BundleBehaviour decides in Awake whether a component stays, and Init then
 * gathers what it needs. Progress is polled in Update and its end is passed on through OnDone,
 * which LanguageBundleProgress uses to undo what OnTargetChanged did to the button. Pictures
 * instead follow an event, and only for localized bundles.
 */
#include <fmt/core.h>

#include "Engine/World/GameObject.h"
#include "Framework/AssetBundles/BundleBehaviour.h"
#include "Framework/AssetBundles/BundleLoadingProgress.h"
#include "Framework/AssetBundles/BundlesManager.h"
#include "Framework/AssetBundles/ImageFromBundle.h"
#include "Framework/AssetBundles/LanguageBundleProgress.h"
#include "Framework/AssetBundles/LocalizationBundles.h"
#include "Framework/AssetBundles/UpdateAssetBundlesButton.h"
#include "Framework/Languages/Languages.h"
#include "Framework/Localization/LangButton.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Timing/NextFrameCall.h"

namespace Qel::AssetBundles {

void BundleBehaviour::Awake()
{
    if (QelSettings::AllowedAssetBundles())
        Init();
    else
        Engine::Destroy(this);
}

std::string BundleLoadingProgress::PercentText(float value)
{
    // Truncation keeps the label below 100 until the end: 0.999 gives "99%", 1 gives the blank.
    if (value >= 1) return " ";
    return fmt::format("{}%", static_cast<int>(value * 100));
}

void BundleLoadingProgress::Init()
{
    // An index outside the list makes GetBundle throw. The pointer does not own the bundle; the
    // settings' list does.
    managedBundle = &BundlesManager::GetBundle(bundle);
}

void BundleLoadingProgress::Update()
{
    if (!managedBundle) return;
    float p = managedBundle->progress();
    // Because lastValue starts at 0, a bundle still at 0 leaves the scene's look untouched. The
    // same test keeps a finished bundle from calling OnDone every frame; if progress drops and
    // reaches 1 again, OnDone follows again.
    if (p == lastValue) return;
    if (progress) progress->fillAmount = p;
    if (percent) percent->text = PercentText(p);
    if (p >= 1) {
        // The component may be destroyed before the next frame, so the call holds a Ref and tests
        // it.
        Engine::Ref<BundleLoadingProgress> self(*this);
        NextFrameCall::Add([self] {
            if (self) self->OnDone();
        });
    }
    lastValue = p;
}

void LanguageBundleProgress::Init()
{
    BundleLoadingProgress::Init();
    if (auto* button = GetComponent<Localization::LangButton>())
        langButton = Engine::Ref<Localization::LangButton>(*button);
    // References set in the scene win; the children are searched only for what is absent.
    if (!progress) {
        if (auto* image = gameObject().GetComponentInChildren<Engine::UI::Image>(true))
            progress = Engine::Ref<Engine::UI::Image>(*image);
    }
    if (progress) progress->gameObject().SetActive(false);
    if (!percent) {
        if (auto* text = gameObject().GetComponentInChildren<Engine::UI::Text>(true))
            percent = Engine::Ref<Engine::UI::Text>(*text);
    }
}

void LanguageBundleProgress::Start()
{
    if (auto* storage = LocalizationBundles::Current()) {
        storage->OnTargetChanged.Add(this, &Self::OnTargetChanged);
        // Remembers that the subscription was made, so OnDestroy undoes only that. The storage is
        // asked for again there, as it may be gone by then.
        listening = true;
    }
}

void LanguageBundleProgress::OnDestroy()
{
    if (!listening) return;
    if (auto* storage = LocalizationBundles::Current()) storage->OnTargetChanged.Remove(this, &Self::OnTargetChanged);
    listening = false;
}

void LanguageBundleProgress::OnTargetChanged(Languages::Language target)
{
    if (langButton) {
        if (auto* image = langButton->GetButtonImage()) image->color = {0.5f, 0.5f, 0.5f, 1};
    }
    if (progress) {
        progress->gameObject().SetActive(true);
        if (langButton) progress->sprite = langButton->GetLangSprite(target);
    }
    SetEnabled(true);
}

void LanguageBundleProgress::OnDone()
{
    if (langButton) {
        if (auto* image = langButton->GetButtonImage()) image->color = {1, 1, 1, 1};
    }
    if (progress) {
        progress->sprite = nullptr;
        progress->gameObject().SetActive(false);
    }
}

void ImageFromBundle::OnEnable()
{
    // Language changes are not heard while disabled, so the picture is brought up to date first.
    Refresh(Languages::GetLanguage());
    // GetBundle throws outside the list, hence the range test before it.
    if (bundle >= 0 && bundle < BundlesManager::CountBundles() && BundlesManager::GetBundle(bundle).localized) {
        LocalizationManager::OnLanguageLoaded().Add(this, &Self::Refresh);
        following = true;
    }
}

void ImageFromBundle::OnDisable()
{
    if (following) LocalizationManager::OnLanguageLoaded().Remove(this, &Self::Refresh);
    following = false;
}

void ImageFromBundle::Refresh(Languages::Language)
{
    if (bundle < 0 || bundle >= BundlesManager::CountBundles()) return;
    std::shared_ptr<Engine::Sprite> sprite;
    if (!BundlesManager::GetBundle(bundle).TryLoadAsset(sprite_name, sprite)) return;
    if (auto* image = GetComponent<Engine::UI::Image>()) image->sprite = std::move(sprite);
}

void UpdateAssetBundlesButton::OnPointerClick(Engine::PointerEventData&)
{
    if (!valid) return;
    // Cleared before the call, so a second click starts no second update.
    valid = false;
    BundlesManager::UpdateAndReloadAllBundles();
}

ENGINE_REGISTER_COMPONENT(BundleBehaviour);
ENGINE_REGISTER_COMPONENT(BundleLoadingProgress);
ENGINE_REGISTER_COMPONENT(LanguageBundleProgress);
ENGINE_REGISTER_COMPONENT(ImageFromBundle);
ENGINE_REGISTER_COMPONENT(UpdateAssetBundlesButton);

}  // namespace Qel::AssetBundles

/*
 * Fills the voice dictionaries from bundles and tracks which language is wanted (targetLang) and
 * which is ready (loadedLang). The startup hook installs the storage and asks for the main
 * manifest, whose answer starts the shared bundle and then picks the first language. InitLanguage
 * sets the target and starts its bundle, and OnLanguageBundle takes the clips or falls back to the
 * main language. Target and loaded language can differ while a load runs or after it failed.
 */
#include "Framework/AssetBundles/LocalizationBundles.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Device/Device.h"
#include "Engine/Network/Bundle.h"
#include "Engine/World/Startup.h"
#include "Framework/AssetBundles/BundlesManager.h"
#include "Framework/AssetBundles/BundlesSettingsData.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Languages/Languages.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Startup/StartupHooks.h"

namespace Qel::AssetBundles {

using Languages::Language;
using Utility::QelDebugExtensions;

// The bundle and manifest callbacks look the storage up here instead of capturing it, so an answer
// that comes after another kind of storage was installed is ignored.
LocalizationBundles* LocalizationBundles::Current()
{
    return dynamic_cast<LocalizationBundles*>(LocalizationManager::Storage());
}

void LocalizationBundles::Start()
{
    MainManifest::GetManifest(
        [](const MainManifest::Manifest& manifest) {
            if (auto* self = Current()) self->InitMainManifest(manifest);
        },
        false);
}

// The list of available languages must be updated before InitLanguage, which checks the wanted
// language against it.
void LocalizationBundles::InitMainManifest(const MainManifest::Manifest& manifest)
{
    bool wait = BundlesSettingsData::Current().wait_network_for_sounds;
    ManagedBundle& shared = BundlesManager::GetBundle(BundlesManager::nonLocalizedBundle);
    shared.OnEachLoad([](const std::shared_ptr<Engine::Bundle>& bundle) {
        if (auto* self = Current()) self->OnNonLanguageBundle(bundle);
    });
    shared.OnNextLoad([](const std::shared_ptr<Engine::Bundle>& bundle) {
        if (!bundle)
            QelDebugExtensions::Error(QelDebug::Localization, "InitNonLanguage failure - AssetBundle is null!");
    });
    shared.WaitNetworkReachable(wait).LoadOnZeroScene();
    MainManifest::UpdateAvailableLanguagesList(manifest);
    Language wanted = Languages::GetOverrideLanguage(Languages::DetectLanguage(false));
    // A device language the game cannot name gives the main language.
    InitLanguage(wanted == Language::None ? Languages::GetMainLanguage() : wanted);
}

// This answers the target even while its clips are still loading; detection is used only when no
// target is set.
Language LocalizationBundles::GetLoadedLang() const
{
    return targetLang == Language::None ? Languages::DetectLanguage(true) : targetLang;
}

// The second test matters before the first load, when both fields are None and would otherwise
// compare as equal.
bool LocalizationBundles::IsLanguageReady() const
{
    return targetLang == loadedLang && loadedLang != Language::None;
}

void LocalizationBundles::InitLanguage(Language required)
{
    if (required == Language::None) required = Languages::GetMainLanguage();
    ManagedBundle& bundle = BundlesManager::GetBundle(BundlesManager::localizedBundle);
    // The same target again is only news when its bundle is not on its way: a failed one is asked anew.
    bool running = bundle.Loader() && !bundle.Loader()->isDone();
    // The main language standing in without clips does not count as loaded, so asking for it again
    // starts a new download.
    bool hasClips = loadedLang == targetLang && !withoutClips;
    if (required == targetLang && (hasClips || running)) return;
    if (targetLang != Language::None) bundle.AbortLoad();
    Language main = Languages::GetMainLanguage();
    bool manifestLoaded = MainManifest::GetState() == MainManifest::State::Loaded;
    // If French is missing from the manifest while English is loaded, the target goes back to
    // English. With nothing loaded the main language is tried instead, and if that is the missing
    // one, the target stays as it was.
    if (manifestLoaded && !Languages::IsAvailable(required)) {
        if (loadedLang != Language::None) {
            targetLang = loadedLang;
            OnTargetChanged.Invoke(targetLang);
            return;
        }
        if (required == main) {
            QelDebugExtensions::Error(QelDebug::Localization, "Initialization language are skipped because " +
                                                                  std::string(EnumName(required)) +
                                                                  " bundles not found.");
            return;
        }
        required = main;
    }
    targetLang = required;
    OnTargetChanged.Invoke(targetLang);
    if (targetLang == loadedLang && !withoutClips) return;
    // Without a manifest it is unknown whether a language other than the main one has a bundle, so
    // its missing file must not lead to the offer to update the application.
    bool allow = manifestLoaded || targetLang == main;
    Language asked = targetLang;
    // The requested language travels with the callback by value, so the answer can be compared
    // with whatever the target is by then.
    bundle.SetTargetLang(asked)
        .OnNextLoad([asked](const std::shared_ptr<Engine::Bundle>& loaded) {
            if (auto* self = Current()) self->OnLanguageBundle(loaded, asked);
        })
        .AllowUpdateApp(allow)
        .WaitNetworkReachable(BundlesSettingsData::Current().wait_network_for_sounds)
        .LoadOnZeroScene();
}

void LocalizationBundles::OnLanguageBundle(const std::shared_ptr<Engine::Bundle>& bundle, Language lang)
{
    // An answer for a language that is no longer wanted changes nothing.
    if (lang != targetLang) return;
    if (bundle && TakeClips(*bundle, languageSounds)) {
        withoutClips = false;
        SetReadyLanguage(lang, true);
        return;
    }
    if (BundlesSettingsData::Current().debug_mode)
        QelDebugExtensions::Warning(QelDebug::Localization, "InitLanguage failure - AssetBundle is null!");
    // With another language already loaded, its clips stay in use. The target keeps the failed
    // language, so IsLanguageReady is false and the same request can be made again.
    if (loadedLang != Language::None) return;
    Language main = Languages::GetMainLanguage();
    withoutClips = lang == main;
    if (lang == main) {
        // Nothing arrived at all: the game goes on silently in the main language, which is neither
        // announced nor saved, so the next start asks for it again.
        loadedLang = main;
        LocalizationManager::InitLanguageText(main);
        return;
    }
    // Clearing the target makes InitLanguage skip AbortLoad, which would otherwise hit the bundle
    // whose listener is running now. If French fails first, the target goes from French to None to
    // the main language; should that fail too, the branch above ends the chain.
    targetLang = Language::None;
    InitLanguage(main);
}

void LocalizationBundles::OnNonLanguageBundle(const std::shared_ptr<Engine::Bundle>& bundle)
{
    if (bundle) TakeClips(*bundle, nonlanguageSounds);
}

bool LocalizationBundles::TakeClips(const Engine::Bundle& bundle, Sounds& into)
{
    // Clips are gathered apart and moved over only when there is at least one, so a bundle without
    // usable clips leaves the old dictionary intact. Entries that cannot be read or decoded are
    // skipped.
    Sounds clips;
    for (const std::string& entry : bundle.EntryNames()) {
        if (!entry.ends_with(".ogg")) continue;
        auto bytes = bundle.ReadBytes(entry);
        if (!bytes) continue;
        // The four characters of the extension are cut off: "hello.ogg" has nine, so the clip is
        // named "hello".
        std::string name = entry.substr(0, entry.size() - 4);
        if (auto clip = Engine::AudioClip::FromMemory(name, std::vector<unsigned char>(bytes->begin(), bytes->end())))
            AddSound(clip, clips);
    }
    if (clips.empty()) {
        QelDebugExtensions::Error(
            QelDebug::Localization,
            std::string(&into == &languageSounds ? "Localized" : "Non-Localized") + " AssetBundle have no AudioClips");
        return false;
    }
    into = std::move(clips);
    return true;
}

// The target is kept while loadedLang is cleared, so the language stops being ready, and
// InitLanguage with the same language loads it again unless a load is still running.
void LocalizationBundles::LanguageBundleFreeMemory()
{
    languageSounds.clear();
    BundlesManager::GetBundle(BundlesManager::localizedBundle).Unload(true);
    loadedLang = Language::None;
}

namespace {

// Bundles reach the network, so only a phone uses them; the desktop keeps the shipped voices.
void StartBundleStorage()
{
    StartupHooks::Done("LocalizationBundlesStorage");
    if (!QelSettings::AllowedAssetBundles() || !Engine::Device::IsMobile()) return;
    auto storage = std::make_shared<LocalizationBundles>();
    // The storage has to be installed before Start, because the manifest callback finds it through
    // Current() and would drop an answer that came earlier.
    LocalizationManager::Initialize(storage, Language::None);
    storage->Start();
}
ENGINE_STARTUP_HOOK(AfterSceneLoad, StartBundleStorage);

}  // namespace

}  // namespace Qel::AssetBundles

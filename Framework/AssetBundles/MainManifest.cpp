/*
 * Keeps one manifest, one state and at most one running load for the whole run, so that callers
 * share a result instead of each starting a download. GetManifest answers from the stored result
 * when it can, joins a running load, or starts a new one whose version comes from the counter in
 * the preferences. When that load ends, BufferManifest stores the outcome and frees the loader
 * slot. The language methods only read a manifest handed to them and do not start a load.
 */
#include "Framework/AssetBundles/MainManifest.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Device/Device.h"
#include "Engine/Network/BundleManifest.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/World/RunStatic.h"
#include "Framework/AssetBundles/BundlesManager.h"
#include "Framework/AssetBundles/BundlesSettingsData.h"
#include "Framework/AssetBundles/LoadManifestBundle.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Utils/EnumNames.h"
#include "Framework/Utils/Utils.h"

namespace Qel::AssetBundles {

namespace {

using Languages::Language;

// A null instance has several meanings (not asked yet, unloaded, not found), so `state` must be
// set together with it to tell them apart.
Engine::RunStatic<MainManifest::Manifest> instance;
Engine::RunStatic<MainManifest::State> state{MainManifest::State::Empty};
Engine::RunStatic<std::shared_ptr<LoadManifestBundle>> loader;

// The saved counter is folded into 0 to 14 when it is read: 16 becomes 1, and -1 becomes 14.
constexpr int counterCycle = 15;

}  // namespace

void MainManifest::CallResult::Call() const
{
    // The manifest is read at the moment of the call, not when the callback was stored, and may be
    // null.
    if (resultCall) resultCall(*instance);
}

MainManifest::State MainManifest::GetState()
{
    return *state;
}

MainManifest::Manifest MainManifest::Instance()
{
    return *instance;
}

std::shared_ptr<LoadManifestBundle> MainManifest::Loader()
{
    return *loader;
}

bool MainManifest::IsEnabledManifestLogic()
{
    return QelSettings::AllowedAssetBundles() &&
           !BundleManifestStateExtension::HasState(BundlesSettingsData::Current().manifest_state,
                                                   ManifestLogic::Disabled);
}

// The state becomes Unloaded rather than Empty, so the next unforced load keeps the saved counter
// and asks for the same version again. A load already running is not stopped, and its end fills
// the slot again.
void MainManifest::Unload()
{
    instance = nullptr;
    state = State::Unloaded;
}

std::uint32_t MainManifest::ManifestVersion(std::uint32_t assetsVersion, int counter)
{
    // The plus one keeps counter 0 from giving version 0: assets version 7 gives 7 with counter 0
    // and 21 with counter 2. The product is unsigned and wraps on overflow.
    return assetsVersion * static_cast<std::uint32_t>(counter + 1);
}

void MainManifest::BufferManifest(Manifest manifest)
{
    // The state must be chosen before the move, which leaves `manifest` null.
    state = manifest ? State::Loaded : State::NotFound;
    instance = std::move(manifest);
    // With the slot empty, a later forced request or one after Unload starts a new load instead of
    // joining the finished one.
    loader = nullptr;
}

std::shared_ptr<LoadableObject> MainManifest::GetManifest(ResultCall resultCall, bool forceUpVersion)
{
    if (!resultCall) throw std::invalid_argument("resul_call");
    // NotFound counts as an answer too, so a failed load is not repeated until Unload or a forced
    // request.
    if (!forceUpVersion && (*state == State::Loaded || *state == State::NotFound)) {
        resultCall(*instance);
        return nullptr;
    }
    // A forced request also joins a running load and takes the version that load was started with.
    if (*loader) {
        (*loader)->OnComplete(std::move(resultCall));
        return *loader;
    }
    if (!IsEnabledManifestLogic()) {
        state = State::NotFound;
        resultCall(nullptr);
        return nullptr;
    }

    const BundlesSettingsData& bundleSettings = BundlesSettingsData::Current();
    // A negative saved counter is read as its distance into the cycle, never as a negative count.
    int counter = ((Engine::Preferences::GetInt(cacheVersionPref, 0) % counterCycle) + counterCycle) % counterCycle;
    const int days = bundleSettings.update_manifest_delay;
    bool reachable = Engine::Device::InternetReachability() != Engine::NetworkReachability::NotReachable;
    // Offline the counter stays as it is, so the version asked for last time is asked for again.
    // An unforced request raises it only from Empty, and then at once when the delay is zero or
    // less, else after the delay has passed.
    if (reachable &&
        (forceUpVersion || (*state == State::Empty && (days <= 0 || Utils::HasTimePassed(lastTimePref, days, true))))) {
        ++counter;
        Engine::Preferences::SetInt(cacheVersionPref, counter);
        if (days > 0) Utils::SetCurrentTimeToPref(lastTimePref);
    }

    state = State::Empty;
    auto created = std::make_shared<LoadManifestBundle>();
    // `created` holds the load as well, because BufferManifest clears the slot and the load must
    // still be there to return if it ends inside LoadOnZeroScene.
    loader = created;
    // Registered ahead of the caller's callback, so that with listeners run in order the caller
    // already finds the new state and instance.
    created->OnComplete([](Manifest manifest) { BufferManifest(std::move(manifest)); });
    created->OnComplete(std::move(resultCall));
    created->SetVersion(ManifestVersion(QelSettings::Settings().GlobalAssetsVersion(), counter));
    created->SetWaitNetworkReachable(bundleSettings.wait_network_for_sounds);
    created->LoadOnZeroScene();
    return created;
}

void MainManifest::UpdateAvailableLanguagesList(const Manifest& manifest)
{
    if (!manifest || !BundleManifestStateExtension::HasState(BundlesSettingsData::Current().manifest_state,
                                                             ManifestLogic::CheckLanguages))
        return;
    if (auto languages = GetAvailableInManifes(manifest, nullptr))
        QelSettings::Settings().available_languages = std::move(*languages);
}

std::optional<std::vector<Language>> MainManifest::GetAvailableInManifes(const Manifest& manifest,
                                                                         std::vector<std::string>* notLocalized)
{
    if (!manifest) {
        Utility::QelDebugExtensions::Warning(
            QelDebug::AssetBundles,
            "Main Asset Bundle Manifest are not found and added available languages skipped.\n"
            "Asset Bundle with main Manifest must be placed: " +
                LoadManifestBundle::GetMainManifestURL());
        return std::nullopt;
    }
    const auto& settings = QelSettings::Settings();
    // Starting from the shipped languages, not from the current available list, keeps repeated
    // updates from piling up entries of older manifests.
    std::vector<Language> languages = settings.localized_local_storage;
    const std::string postfix = BundlesManager::GetBundle(BundlesManager::localizedBundle).path.postfix;
    for (const std::string& name : manifest->GetAllAssetBundles()) {
        std::optional<Language> language;
        // Only a name that is the postfix after exactly a language's name counts: "english.locale"
        // does, "xenglish.locale", "english.localex" and a number do not.
        if (name.size() > postfix.size() && name.ends_with(postfix)) {
            // With the postfix ".locale", "english.locale" has 14 characters, and the first 14 - 7
            // = 7 are looked up. None is itself a name in the enum, so a match on it is turned
            // back into no language.
            language = EnumFromName<Language>(std::string_view(name).substr(0, name.size() - postfix.size()), true);
            if (language == Language::None) language.reset();
        }
        if (!language) {
            if (notLocalized) notLocalized->push_back(name);
            continue;
        }
        // A language that is both shipped and in the manifest is kept once, at its shipped place.
        if (std::find(languages.begin(), languages.end(), *language) == languages.end()) languages.push_back(*language);
    }
    return languages;
}

}  // namespace Qel::AssetBundles

/*
 * Reads the bundle settings from JSON over built-in defaults and keeps one record for the run.
 * Current creates that record on first use and hands the text to Parse, which goes through it key
 * by key and leaves the entries of the bundle list to ReadBundle. A bad value costs only its own
 * key, while a bad bundle entry costs the whole list, because its exception travels up to Parse.
 */
#include "Framework/AssetBundles/BundlesSettingsData.h"

#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/World/Resources.h"
#include "Engine/World/RunStatic.h"
#include "Framework/AssetBundles/ManagedBundle.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Utils/JsonValue.h"

namespace Qel::AssetBundles {

namespace {

Engine::RunStatic<std::shared_ptr<BundlesSettingsData>> loaded;

std::shared_ptr<ManagedBundle> ReadBundle(const nlohmann::json& j)
{
    // The messages thrown here complete the sentence Parse logs, as in: bundle setting "bundles"
    // lists objects only; the default stays.
    if (!j.is_object()) throw std::invalid_argument("lists objects only");
    // Fields the entry does not name keep the defaults of ManagedBundle.
    auto bundle = std::make_shared<ManagedBundle>();
    for (auto& [key, value] : j.items()) {
        if (key == "prefix")
            bundle->path.prefix = value.get<std::string>();
        else if (key == "postfix")
            bundle->path.postfix = value.get<std::string>();
        else if (key == "versionFolder")
            bundle->versionFolder = value.get<std::string>();
        else if (key == "allowRestartAfterErrorAttemts")
            bundle->allowRestartAfterErrorAttemts = JsonValue<std::int32_t>(value);
        else if (key == "dependentScenesArray")
            for (auto& scene : value) bundle->dependentScenesArray.insert(scene.get<std::string>());
        else if (key == "dependentAllScenes")
            bundle->dependentAllScenes = value.get<bool>();
        else if (key == "localized")
            bundle->localized = value.get<bool>();
        else if (key == "startupPrepare")
            bundle->startupPrepare = value.get<bool>();
        else if (key == "unloadOnOtherScenes")
            bundle->unloadOnOtherScenes = value.get<bool>();
        else
            throw std::invalid_argument("has an unknown field \"" + key + "\"");
    }
    return bundle;
}

}  // namespace

BundlesSettingsData::BundlesSettingsData()
{
    // The order is fixed by BundlesManager, whose localizedBundle is 0 and nonLocalizedBundle 1.
    bundles.push_back(std::make_shared<ManagedBundle>(PathInfo::Make(".locale", false), true));
    bundles.push_back(std::make_shared<ManagedBundle>(PathInfo::Make("nonlanguage.locale", false), false));
}

BundlesSettingsData BundlesSettingsData::Parse(std::string_view text, std::string_view file)
{
    BundlesSettingsData data;
    // With exceptions switched off, malformed text comes back as a discarded value, tested next.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Engine::Log::Error("{}: the bundle settings must be one JSON object; the defaults stay", file);
        return data;
    }
    for (auto& [key, value] : root.items()) {
        // The try stands inside the loop, so one wrong type does not lose the keys after it. A
        // conversion that throws does so before the assignment, which leaves the default in place.
        try {
            // A sum of flags, cast without a range check: 6 is CheckLanguages plus
            // CheckHashVersion, and HasState(6, 4) holds because 6 & 4 is 4.
            if (key == "manifest_state")
                data.manifest_state = static_cast<ManifestLogic>(JsonValue<std::int32_t>(value));
            else if (key == "update_manifest_delay")
                data.update_manifest_delay = JsonValue<std::int32_t>(value);
            else if (key == "debug_mode")
                data.debug_mode = value.get<bool>();
            else if (key == "wait_network_for_sounds")
                data.wait_network_for_sounds = value.get<bool>();
            else if (key == "global_bundle_storage_alernativePath")
                data.global_bundle_storage_alernativePath = value.get<std::string>();
            else if (key == "bundles") {
                // The whole list or none of it: a half-read list would shift the bundle indexes.
                if (!value.is_array()) throw std::invalid_argument("expects a list");
                // Filled aside and moved over only when complete. An empty JSON list is valid and
                // leaves no bundles at all.
                std::vector<std::shared_ptr<ManagedBundle>> read;
                for (auto& entry : value) read.push_back(ReadBundle(entry));
                data.bundles = std::move(read);
            } else
                Engine::Log::Warning("{}: unknown bundle setting \"{}\"", file, key);
        } catch (const std::exception& e) {
            Engine::Log::Error("{}: bundle setting \"{}\" {}; the default stays", file, key, e.what());
        }
    }
    return data;
}

BundlesSettingsData& BundlesSettingsData::Current()
{
    // A reference to the stored pointer, so the record made below is kept for later calls, which
    // return the same object.
    auto& record = *loaded;
    if (!record) {
        record = std::make_shared<BundlesSettingsData>();
        // Without the resource the default record just made stays in use.
        if (auto asset = Engine::Resources::TryLoad<Engine::TextAsset>(resourcePath))
            *record = Parse(asset->text, asset->file.string());
        Utility::QelDebugExtensions::SetEnabled(QelDebug::AssetBundles, record->debug_mode);
    }
    return *record;
}

}  // namespace Qel::AssetBundles

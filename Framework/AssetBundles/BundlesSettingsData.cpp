#include "Framework/AssetBundles/BundlesSettingsData.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/World/Resources.h"
#include "Engine/World/RunStatic.h"
#include "Framework/Debug/QelDebugExtensions.h"

namespace Qel::AssetBundles {

namespace {

Engine::RunStatic<std::shared_ptr<BundlesSettingsData>> loaded;

}  // namespace

BundlesSettingsData BundlesSettingsData::Parse(std::string_view text, std::string_view file)
{
    BundlesSettingsData data;
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Engine::Log::Error("{}: the bundle settings must be one JSON object; the defaults stay", file);
        return data;
    }
    for (auto& [key, value] : root.items()) {
        try {
            if (key == "manifest_state")
                data.manifest_state = static_cast<ManifestLogic>(value.get<std::int32_t>());
            else if (key == "update_manifest_delay")
                data.update_manifest_delay = value.get<std::int32_t>();
            else if (key == "debug_mode")
                data.debug_mode = value.get<bool>();
            else if (key == "wait_network_for_sounds")
                data.wait_network_for_sounds = value.get<bool>();
            else if (key == "global_bundle_storage_alernativePath")
                data.global_bundle_storage_alernativePath = value.get<std::string>();
            else
                Engine::Log::Warning("{}: unknown bundle setting \"{}\"", file, key);
        } catch (const std::exception& e) {
            Engine::Log::Error("{}: bundle setting \"{}\" {}; the default stays", file, key, e.what());
        }
    }
    return data;
}

BundlesSettingsData& BundlesSettingsData::Current()
{
    auto& record = *loaded;
    if (!record) {
        record = std::make_shared<BundlesSettingsData>();
        if (auto asset = Engine::Resources::TryLoad<Engine::TextAsset>(resourcePath))
            *record = Parse(asset->text, asset->file.string());
        Utility::QelDebugExtensions::SetEnabled(QelDebug::AssetBundles, record->debug_mode);
    }
    return *record;
}

}  // namespace Qel::AssetBundles

/*
 * Loads the game's settings from a JSON text resource into one record, on the first call of
 * Settings, and keeps it for the run. Parse starts from the defaults and hands each top-level key
 * to its reader in a table. A reader reports trouble by throwing; Parse logs it with file and line
 * and goes on to the next key, so one bad entry does not stop the rest. Once the record is read,
 * it also decides whether the startup hooks are enabled.
 */
#include "Framework/Startup/QelSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/World/Resources.h"
#include "Engine/World/RunStatic.h"
#include "Framework/Startup/StartupHooks.h"
#include "Framework/Utils/JsonValue.h"

namespace Qel {
namespace {

using Json = nlohmann::json;

int LineAt(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// The line on which a top-level key is written; a key's text is unique enough in a settings file.
int LineOfKey(std::string_view text, std::string_view key)
{
    // The quotes keep a short key from matching inside a longer one, as "audio" would in
    // "audio_groups".
    std::string quoted = "\"" + std::string(key) + "\"";
    auto at = text.find(quoted);
    return at == std::string_view::npos ? 1 : LineAt(text, at);
}

// Both 10 and "English" read as Language::English. A number is cast as it stands, without a look
// at the member list, while a name must be in it. 10.0 is refused, as JSON stores it as a
// floating-point number.
template <NamedEnum E>
E ReadEnum(const Json& j)
{
    if (j.is_number_integer()) return static_cast<E>(j.get<std::int64_t>());
    if (j.is_string()) {
        if (auto e = EnumFromName<E>(j.get<std::string>())) return *e;
        // Worded to follow the setting's name in the message that Parse logs.
        throw std::invalid_argument("\"" + j.get<std::string>() + "\" is no member");
    }
    throw std::invalid_argument("expects a member name or a number");
}

// One bad entry throws away the whole list: the caller assigns the result only after this returns,
// so its field is untouched.
template <NamedEnum E>
std::vector<E> ReadEnumList(const Json& j)
{
    if (!j.is_array()) throw std::invalid_argument("expects a list");
    std::vector<E> out;
    for (auto& e : j) out.push_back(ReadEnum<E>(e));
    return out;
}

// A missing part becomes empty, so a path without "prefix" has no root rather than the "main" one.
// A value that is not an object makes the lookup throw.
PathInfo ReadPath(const Json& j)
{
    PathInfo p;
    p.prefix = j.value("prefix", std::string());
    p.postfix = j.value("postfix", std::string());
    return p;
}

// Each missing key keeps the struct's own default: {"isMusicLike": true} gives a music-like group
// that is not solo, with multiplier 1.
AudioGroupSettings ReadGroup(const Json& j)
{
    AudioGroupSettings g;
    g.isMusicLike = j.value("isMusicLike", g.isMusicLike);
    g.isSoloGroup = j.value("isSoloGroup", g.isSoloGroup);
    g.volume_multiplier = j.value("volume_multiplier", g.volume_multiplier);
    return g;
}

using Reader = std::function<void(const Json&, QelSettingsData&)>;

// Makes a reader for a field that needs no special handling; the field's type picks the
// conversion. The conversion comes before the assignment, so a throw leaves the field as it was.
template <class T>
Reader Plain(T QelSettingsData::*field)
{
    return [field](const Json& j, QelSettingsData& d) { d.*field = JsonValue<T>(j); };
}

const std::map<std::string, Reader, std::less<>>& Readers()
{
    using D = QelSettingsData;
    // Built on the first call and shared afterwards. The keys are the names in the settings file,
    // so a new field in the data needs an entry here too, or its key is reported as unknown.
    static const std::map<std::string, Reader, std::less<>> readers{
        {"android_policy_url", Plain(&D::android_policy_url)},
        {"ios_policy_url", Plain(&D::ios_policy_url)},
        {"android_terms_url", Plain(&D::android_terms_url)},
        {"ios_terms_url", Plain(&D::ios_terms_url)},
        {"click_btn_sound", Plain(&D::click_btn_sound)},
        {"audio_controller_debug", Plain(&D::audio_controller_debug)},
        {"audio_standard_lang", [](const Json& j, D& d) { d.audio_standard_lang = ReadEnum<Languages::Language>(j); }},
        {"audio_groups",
         [](const Json& j, D& d) {
             if (!j.is_array()) throw std::invalid_argument("expects a list");
             // The file's list replaces the defaults instead of adding to them; its first entry
             // becomes group 0, which is FX.
             d.audio_groups.clear();
             for (auto& g : j) d.audio_groups.push_back(ReadGroup(g));
         }},
        {"scene_loader_debug", Plain(&D::scene_loader_debug)},
        {"transition_duration", Plain(&D::transition_duration)},
        {"first_scene_name", Plain(&D::first_scene_name)},
        {"video_player_scene_name", Plain(&D::video_player_scene_name)},
        {"splash_video_path", Plain(&D::splash_video_path)},
        {"transition_method", [](const Json& j, D& d) { d.transition_method = ReadEnum<TransitionMethod>(j); }},
        {"available_languages",
         [](const Json& j, D& d) { d.available_languages = ReadEnumList<Languages::Language>(j); }},
        {"localized_local_storage",
         [](const Json& j, D& d) { d.localized_local_storage = ReadEnumList<Languages::Language>(j); }},
        {"locale_text_format", [](const Json& j, D& d) { d.locale_text_format = ReadEnum<TextFormat>(j); }},
        {"localized_text_path", [](const Json& j, D& d) { d.localized_text_path = ReadPath(j); }},
        {"asset_bundle_storage_enabled", Plain(&D::asset_bundle_storage_enabled)},
        {"global_bundle_storage_path", Plain(&D::global_bundle_storage_path)},
        {"custom_global_assets_version", Plain(&D::custom_global_assets_version)},
        {"asset_bundle_request_timeout", Plain(&D::asset_bundle_request_timeout)},
        {"asssetbundle_pathes",
         [](const Json& j, D& d) {
             if (!j.is_array()) throw std::invalid_argument("expects a list");
             d.asssetbundle_pathes.clear();
             for (auto& p : j) d.asssetbundle_pathes.push_back(ReadPath(p));
         }},
        {"interstitial_ad_startup_delay", Plain(&D::interstitial_ad_startup_delay)},
        {"experimental_logic", Plain(&D::experimental_logic)},
        {"portrait_orientation_only", Plain(&D::portrait_orientation_only)},
        {"static_startup_initialization", Plain(&D::static_startup_initialization)},
        {"resized_capture_hotkey", Plain(&D::resized_capture_hotkey)},
        {"locking_capture_aspects", Plain(&D::locking_capture_aspects)},
    };
    return readers;
}

// A null pointer means the settings have not been asked for in this run.
Engine::RunStatic<std::shared_ptr<QelSettingsData>> loaded;

}  // namespace

QelSettingsData QelSettings::Parse(std::string_view text, std::string_view file)
{
    QelSettingsData data;
    Json root;
    try {
        // parse_error derives from Json::exception, so its handler has to stand first, or the
        // general one would take syntax errors and lose their position.
        root = Json::parse(text);
    } catch (const Json::parse_error& e) {
        Engine::Log::Error("{}:{}: the settings are not valid JSON: {}", file,
                           LineAt(text, e.byte > 0 ? e.byte - 1 : 0), e.what());
        return data;
    } catch (const Json::exception& e) {
        // A number too large for any type: no syntax error, and no position to name.
        Engine::Log::Error("{}: the settings are not valid JSON: {}", file, e.what());
        return data;
    }
    // Valid JSON can still be a list, a number or null, none of which has named settings to read.
    if (!root.is_object()) {
        Engine::Log::Error("{}:1: the settings must be one JSON object", file);
        return data;
    }
    // The library's default object type keeps its keys sorted, so the readers run in key order and
    // not in file order; no reader may count on another having run.
    for (auto& [key, value] : root.items()) {
        auto reader = Readers().find(key);
        if (reader == Readers().end()) {
            Engine::Log::Warning("{}:{}: unknown setting \"{}\"", file, LineOfKey(text, key), key);
            continue;
        }
        try {
            // Errors from the JSON library and the readers' own invalid_argument both derive from
            // std::exception, so the handler below takes either.
            reader->second(value, data);
        } catch (const std::exception& e) {
            Engine::Log::Error("{}:{}: setting \"{}\" {}; the default stays", file, LineOfKey(text, key), key,
                               e.what());
        }
    }
    return data;
}

QelSettingsData& QelSettings::Settings()
{
    auto& record = *loaded;
    if (!record) {
        // The record exists before it is read, so that a reader that comes back here finds it.
        record = std::make_shared<QelSettingsData>();
        // Without the resource the record keeps its defaults. The result is assigned into the
        // existing record, so a reference handed out during the read stays valid; until then it
        // shows the defaults.
        if (auto asset = Engine::Resources::TryLoad<Engine::TextAsset>(resourcePath))
            *record = Parse(asset->text, asset->file.string());
        // Comes after the read so that the file's value counts, and runs once, on the call that
        // makes the record.
        StartupHooks::SetEnabled(record->static_startup_initialization);
    }
    return *record;
}

bool QelSettings::AllowedAssetBundles()
{
    // May itself trigger the first load, as it goes through Settings.
    return Settings().asset_bundle_storage_enabled;
}

}  // namespace Qel

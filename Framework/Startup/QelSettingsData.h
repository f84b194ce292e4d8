#pragma once
// The project settings record: the first scene, transition defaults, sound groups, languages and
// text storage, content bundles, log categories and the start-up switch. It ships as the JSON
// resource "ProjectSettings" (see Docs/Content.md); the values below are the ones a record has
// when the file is missing or leaves a field out.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Framework/Startup/AudioGroupSettings.h"
#include "Framework/Startup/Language.h"
#include "Framework/Startup/PathInfo.h"
#include "Framework/Startup/TextFormat.h"
#include "Framework/Startup/TransitionMethod.h"

namespace Qel {

struct QelSettingsData {
    // Means that the content server has no version folder.
    static constexpr std::uint32_t noAssetsVersion = 0xFFFFFFFFu;

    std::string android_policy_url;
    std::string ios_policy_url;
    std::string android_terms_url;
    std::string ios_terms_url;
    std::string click_btn_sound = "Button - Click";
    bool audio_controller_debug = false;
    Languages::Language audio_standard_lang = Languages::Language::Russian;
    std::vector<AudioGroupSettings> audio_groups{{false, false, 0.8f}, {false, false, 1.0f}, {true, true, 0.3f}};
    bool scene_loader_debug = false;
    float transition_duration = 0.5f;
    std::string first_scene_name = "MainMenu";
    std::string video_player_scene_name = "VideoPlayer";
    std::string splash_video_path;
    TransitionMethod transition_method = TransitionMethod::Tween;
    std::vector<Languages::Language> available_languages{Languages::Language::English, Languages::Language::Russian};
    std::vector<Languages::Language> localized_local_storage;
    TextFormat locale_text_format = TextFormat::none;
    PathInfo localized_text_path{"LanguageText/Text", ""};
    bool asset_bundle_storage_enabled = false;
    std::string global_bundle_storage_path;
    std::uint32_t custom_global_assets_version = noAssetsVersion;
    int asset_bundle_request_timeout = 30;
    std::vector<PathInfo> asssetbundle_pathes;
    bool interstitial_ad_startup_delay = true;
    bool experimental_logic = false;
    bool portrait_orientation_only = false;
    bool static_startup_initialization = true;
    int resized_capture_hotkey = 293;  // F12
    bool locking_capture_aspects = false;

    // The version of the content on the server: the custom version when one is set, 1 when there
    // is none, and for 0 the digits of the application's version read as one number.
    std::uint32_t GlobalAssetsVersion() const;
    // Empty when there is no version folder, else the loaded settings' version in decimal.
    std::string GlobalAssetsVersionFolder() const;

    // Every decimal digit of the text, in order, as one number; 1 when there is none or it overflows.
    static std::uint32_t VersionDigits(std::string_view version);
    static std::string_view AppVersion();

    bool operator==(const QelSettingsData&) const = default;
};

}  // namespace Qel

#pragma once
// What a device is told from outside: the simulated phone's answers (its platform, language,
// connection, the file of remote values, the update it offers) and the strings every build
// keeps out of the code (hosts, links, access codes), all empty by default. Read from a JSON
// object, usually `DeviceSettings.json` under the content roots.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Engine {

struct DeviceSettings {
    std::string platform;                    // phone only: "Android" (default) or "IPhonePlayer"
    std::string language;                    // phone: a SystemLanguage name; empty: English
    std::string reachability;                // "NotReachable", "ViaCarrier", "ViaLocalArea" (default)
    std::string model;                       // phone: the model text; empty: a simulated model
    std::string deviceId;                    // phone: what the unique identifier is made from
    std::string javaDisplayLanguage;         // phone: the locale's display language; empty: from `language`
    std::filesystem::path remoteConfigFile;  // phone: the remote values; relative to the settings file
    std::string launchIntent;                // phone: the text of the last launch from a notification
    std::int64_t updateDownloadBytes = 0;    // phone: > 0 makes the update check simulate a download
    std::string adsAudience;                 // phone: "Mixed", "Children" (default), "NotChildren"
    std::string adsConsent;                  // phone: "Undefined" (default), "Accepted", "Denied"
    int adsManagerCount = 1;                 // phone: managers in the adverts' default preset
    float adsInterstitialInterval = 0;       // phone: seconds between interstitials
    // Hosts, links and access codes by name; a missing one reads as empty.
    std::map<std::string, std::string, std::less<>> values;

    std::string Value(std::string_view key) const;

    // Throws std::runtime_error naming the file and line when the file is malformed; a file that
    // does not exist gives the defaults.
    static DeviceSettings FromFile(const std::filesystem::path& file);
    static DeviceSettings FromText(const std::string& text, const std::string& fileName = "settings");
    // `DeviceSettings.json` under the content roots, or the defaults.
    static DeviceSettings FromContent();
};

}  // namespace Engine

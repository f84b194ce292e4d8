/*
 * Turns the JSON settings into a DeviceSettings record, starting from the defaults and overwriting
 * only what the text supplies. FromContent finds the file, FromFile reads it and anchors its
 * relative path, and FromText parses it and checks the types through Reader. A missing file is
 * normal and gives the defaults, while one that exists but is malformed throws. Keys that are not
 * asked for are ignored.
 */
#include "Engine/Device/DeviceSettings.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "Engine/Device/JsonFile.h"
#include "Engine/World/Resources.h"

namespace Engine {
namespace {

using nlohmann::json;

// Copies single keys out of a JSON object, leaving the target as it was when the key is absent, so
// the member's initial value acts as the default. It holds references to the object and the name,
// and both must outlive it.
class Reader {
public:
    Reader(const json& object, const std::string& name) : object_(object), name_(name) {}

    void Text(const char* key, std::string& into) const
    {
        if (auto* v = Find(key)) into = Expect(*v, key, v->is_string(), "text").get<std::string>();
    }
    void Path(const char* key, std::filesystem::path& into) const
    {
        std::string text;
        Text(key, text);
        if (!text.empty()) into = text;
    }
    template <class T>
    void Number(const char* key, T& into) const
    {
        // Any JSON number is accepted and converted to the target's type, so 2.7 read into an int
        // gives 2. Text such as "3" is refused, and so is true.
        if (auto* v = Find(key)) into = Expect(*v, key, v->is_number(), "a number").get<T>();
    }

private:
    // A null value counts as absent, so it keeps the default instead of failing the type check.
    const json* Find(const char* key) const
    {
        auto it = object_.find(key);
        return it == object_.end() || it->is_null() ? nullptr : &*it;
    }
    const json& Expect(const json& v, const char* key, bool ok, const char* kind) const
    {
        if (!ok) throw std::runtime_error(fmt::format("{}: \"{}\" must be {}", name_, key, kind));
        return v;
    }
    const json& object_;
    const std::string& name_;
};

}  // namespace

// Returns a copy, and a name set to empty text can't be told from one that was never set.
std::string DeviceSettings::Value(std::string_view key) const
{
    auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
}

DeviceSettings DeviceSettings::FromText(const std::string& text, const std::string& fileName)
{
    json root = JsonFile::Parse(text, fileName);
    if (!root.is_object()) throw std::runtime_error(fmt::format("{}:1: the settings must be a JSON object", fileName));
    DeviceSettings s;
    Reader r(root, fileName);
    r.Text("platform", s.platform);
    r.Text("language", s.language);
    r.Text("reachability", s.reachability);
    r.Text("model", s.model);
    r.Text("deviceId", s.deviceId);
    r.Text("javaDisplayLanguage", s.javaDisplayLanguage);
    r.Path("remoteConfigFile", s.remoteConfigFile);
    r.Text("launchIntent", s.launchIntent);
    r.Number("updateDownloadBytes", s.updateDownloadBytes);
    r.Text("adsAudience", s.adsAudience);
    r.Text("adsConsent", s.adsConsent);
    r.Number("adsManagerCount", s.adsManagerCount);
    r.Number("adsInterstitialInterval", s.adsInterstitialInterval);
    // Looked up directly and not through Reader, so a null here is an error and not the same as
    // leaving the key out.
    if (auto it = root.find("values"); it != root.end()) {
        if (!it->is_object()) throw std::runtime_error(fmt::format("{}: \"values\" must be an object", fileName));
        for (auto& [key, value] : it->items()) {
            if (!value.is_string())
                throw std::runtime_error(fmt::format("{}: value \"{}\" must be text", fileName, key));
            s.values[key] = value.get<std::string>();
        }
    }
    return s;
}

DeviceSettings DeviceSettings::FromFile(const std::filesystem::path& file)
{
    std::error_code ec;
    // With the error code, a failed check also returns false instead of throwing, and so gives the
    // defaults as well.
    if (!std::filesystem::exists(file, ec)) return {};
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    std::stringstream text;
    text << in.rdbuf();
    DeviceSettings s = FromText(text.str(), file.string());
    // Only this function knows the directory: "remote.json" named in conf/DeviceSettings.json
    // becomes conf/remote.json. FromText leaves the path as written, and an absolute path is kept.
    if (!s.remoteConfigFile.empty() && s.remoteConfigFile.is_relative())
        s.remoteConfigFile = file.parent_path() / s.remoteConfigFile;
    return s;
}

DeviceSettings DeviceSettings::FromContent()
{
    auto file = Resources::FindFile("DeviceSettings", {".json"});
    return file ? FromFile(*file) : DeviceSettings{};
}

}  // namespace Engine

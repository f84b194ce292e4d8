/*
 * Turns the JSON text of a timeline into a TimelineAsset and gives typed access to the settings it
 * keeps as text. Parse reads the JSON first, then has ReadTrack build one track at a time; a
 * reader that meets bad input throws BadTimeline, which Parse turns into the error text and a null
 * result. KeepScalars stores settings as strings, and the TimelineFields getters convert them when
 * a track asks. The loader is registered with Resources during static initialization.
 */
#include "Engine/Animation/TimelineAsset.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/World/FieldCodec.h"
#include "Engine/World/Resources.h"

namespace Engine {

using Json = nlohmann::json;

std::string TimelineFields::String(std::string_view name, const std::string& fallback) const
{
    // The map's transparent comparison (std::less<>) lets this look up a string_view without
    // building a string.
    auto it = values_.find(name);
    return it == values_.end() ? fallback : it->second;
}

float TimelineFields::Float(std::string_view name, float fallback) const
{
    auto it = values_.find(name);
    float v = fallback;
    // A setting that is there but does not parse counts as missing: the fallback is returned, not
    // whatever the failed parse left in v.
    return it != values_.end() && ParseFloat(it->second, v) ? v : fallback;
}

int TimelineFields::Int(std::string_view name, int fallback) const
{
    auto it = values_.find(name);
    int v = fallback;
    // The text is what KeepScalars dumped, so a 3 in the file arrives as "3" and a 3.0 as "3.0".
    return it != values_.end() && ParseInt(it->second, v) ? v : fallback;
}

bool TimelineFields::Bool(std::string_view name, bool fallback) const
{
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    // The fallback covers a missing setting only. Any other text, such as "True" or "yes", reads
    // as false.
    return it->second == "true" || it->second == "1";
}

namespace {

// Carries the cause alone; Parse adds the file and, while tracks are being read, the track number.
struct BadTimeline {
    std::string message;
};

// A missing key gives the fallback, but a key of the wrong type, null included, is an error.
float Number(const Json& object, const char* key, float fallback)
{
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) throw BadTimeline{std::string("\"") + key + "\" must be a number"};
    return it->get<float>();
}

// Keeps every plain value of `object` by name, apart from the ones the format itself reads.
void KeepScalars(const Json& object, TimelineFields& fields)
{
    // Lists, objects and nulls are passed over without an error. Names such as "type" and "start"
    // are stored too, and SignalTrack relies on finding a signal's "name" here.
    for (auto& [key, value] : object.items()) {
        if (value.is_string())
            fields.Set(key, value.get<std::string>());
        else if (value.is_boolean())
            fields.Set(key, value.get<bool>() ? "true" : "false");
        else if (value.is_number())
            fields.Set(key, value.dump());
    }
}

Vec3 ReadVector(const Json& value)
{
    if (!value.is_array() || value.size() < 2 || value.size() > 3)
        throw BadTimeline{"a key value must be [x, y] or [x, y, z]"};
    for (auto& v : value)
        if (!v.is_number()) throw BadTimeline{"a key value must hold numbers"};
    // Two numbers leave z at 0: [3, 4] becomes (3, 4, 0).
    return {value[0].get<float>(), value[1].get<float>(), value.size() == 3 ? value[2].get<float>() : 0.f};
}

TimelineTrackData ReadTrack(const Json& t)
{
    if (!t.is_object()) throw BadTimeline{"a track must be an object"};
    TimelineTrackData track;
    auto type = t.find("type");
    if (type == t.end() || !type->is_string()) throw BadTimeline{"a track needs a \"type\""};
    track.type = type->get<std::string>();
    // A track without a name takes its type as its name. A name that is not a string makes the
    // JSON library throw its own exception, which Parse catches apart from BadTimeline.
    track.name = t.value("name", track.type);
    KeepScalars(t, track.fields);
    if (auto clips = t.find("clips"); clips != t.end()) {
        if (!clips->is_array()) throw BadTimeline{"\"clips\" must be a list"};
        for (auto& c : *clips) {
            if (!c.is_object()) throw BadTimeline{"a clip must be an object"};
            TimelineClip clip;
            clip.start = Number(c, "start", 0);
            clip.duration = Number(c, "duration", 0);
            clip.easeIn = Number(c, "easeIn", 0);
            clip.easeOut = Number(c, "easeOut", 0);
            if (clip.start < 0 || clip.duration < 0) throw BadTimeline{"a clip cannot start or last below 0"};
            KeepScalars(c, clip.fields);
            track.clips.push_back(std::move(clip));
        }
    }
    if (auto signals = t.find("signals"); signals != t.end()) {
        if (!signals->is_array()) throw BadTimeline{"\"signals\" must be a list"};
        for (auto& s : *signals) {
            if (!s.is_object() || !s.contains("name")) throw BadTimeline{"a signal needs a \"name\""};
            // A signal becomes a clip of zero duration after the ordinary clips, with its time in
            // start and its name among the fields.
            TimelineClip clip;
            clip.start = Number(s, "time", 0);
            KeepScalars(s, clip.fields);
            track.clips.push_back(std::move(clip));
        }
    }
    if (auto keys = t.find("keys"); keys != t.end()) {
        if (!keys->is_array()) throw BadTimeline{"\"keys\" must be a list"};
        for (auto& k : *keys) {
            if (!k.is_object() || !k.contains("value")) throw BadTimeline{"a key needs a \"value\""};
            TimelineKey key;
            key.time = Number(k, "time", 0);
            // k is const, so operator[] cannot add a missing key and must not meet one; the
            // contains check above ensures that.
            key.value = ReadVector(k["value"]);
            if (auto e = k.find("ease"); e != k.end()) {
                auto ease = e->is_string() ? Eases::Parse(e->get<std::string>()) : std::nullopt;
                if (!ease) throw BadTimeline{"unknown ease " + e->dump()};
                key.ease = *ease;
            }
            track.keys.push_back(key);
        }
        // TransformTrack needs keys in time order. Equal times keep their file order, which allows
        // a jump: with keys A and then B both at 1, the value approaches A before 1 and goes on
        // from B at 1.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const TimelineKey& a, const TimelineKey& b) { return a.time < b.time; });
    }
    return track;
}

int LineOf(std::string_view text, std::size_t byte)
{
    byte = std::min(byte, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(byte), '\n'));
}

const bool timelineLoader = [] {
    Resources::RegisterTextLoader<TimelineAsset>("timeline", {".json"}, &TimelineAsset::Parse);
    return true;
}();

}  // namespace

std::shared_ptr<TimelineAsset> TimelineAsset::Parse(std::string_view text, const std::string& file, std::string& error)
{
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& e) {
        std::string what = e.what();
        // The library's message names its own error kind first; the reader wants only the cause.
        if (auto colon = what.rfind(": "); colon != std::string::npos) what = what.substr(colon + 2);
        // The library counts bytes from 1 while LineOf wants an offset from 0. The test for 0
        // keeps the unsigned subtraction from wrapping round.
        error = fmt::format("{}:{}: {}", file, LineOf(text, e.byte == 0 ? 0 : e.byte - 1), what);
        return nullptr;
    }
    auto asset = std::make_shared<TimelineAsset>();
    // Declared outside the try block so that the handlers can still tell which track failed; index
    // 2 is reported as track 3.
    std::size_t index = 0;
    bool readingTracks = false;
    try {
        if (!root.is_object()) throw BadTimeline{"a timeline must be an object"};
        auto tracks = root.find("tracks");
        if (tracks == root.end() || !tracks->is_array()) throw BadTimeline{"a timeline needs a list of \"tracks\""};
        readingTracks = true;
        for (; index < tracks->size(); ++index) asset->tracks.push_back(ReadTrack((*tracks)[index]));
        // Cleared before the duration is read, so that a bad "duration" is blamed on the file and
        // not on a track.
        readingTracks = false;
        float end = 0;
        for (auto& t : asset->tracks) {
            // Signals count here as well, since they are clips that end where they start.
            for (auto& c : t.clips) end = std::max(end, c.End());
            for (auto& k : t.keys) end = std::max(end, k.time);
        }
        // A duration in the file wins even when it is shorter than the content; without tracks or
        // a duration the result is 0.
        asset->duration = root.contains("duration") ? Number(root, "duration", end) : end;
    } catch (const BadTimeline& bad) {
        error = readingTracks ? fmt::format("{}: track {}: {}", file, index + 1, bad.message)
                              : fmt::format("{}: {}", file, bad.message);
        return nullptr;
    } catch (const Json::exception& e) {
        error = fmt::format("{}: track {}: {}", file, index + 1, e.what());
        return nullptr;
    }
    return asset;
}

}  // namespace Engine

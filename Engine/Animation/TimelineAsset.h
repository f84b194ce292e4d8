#pragma once
// A timeline as read from its file: tracks, each with a type, a name that the director binds to
// an object, its own settings, clips over time and (for keyed tracks) keys. Settings are kept as
// plain text by name, so that track types registered by other layers read their own without the
// file format leaking into them. The file format is described in Docs/Content.md, "Timelines".

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Vector.h"

namespace Engine {

// Named settings of a track or a clip: numbers, flags and text from the file.
class TimelineFields {
public:
    bool Has(std::string_view name) const { return values_.find(std::string(name)) != values_.end(); }
    std::string String(std::string_view name, const std::string& fallback = {}) const;
    float Float(std::string_view name, float fallback = 0) const;
    int Int(std::string_view name, int fallback = 0) const;
    bool Bool(std::string_view name, bool fallback = false) const;
    void Set(std::string name, std::string value) { values_[std::move(name)] = std::move(value); }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

struct TimelineClip {
    float start = 0;
    float duration = 0;
    float easeIn = 0;   // seconds over which the clip's weight rises from 0 to 1
    float easeOut = 0;  // and falls again before its end
    TimelineFields fields;

    float End() const { return start + duration; }
};

struct TimelineKey {
    float time = 0;
    Vec3 value;
    Ease ease = Ease::Linear;  // towards the next key
};

struct TimelineTrackData {
    std::string type;
    std::string name;
    TimelineFields fields;
    std::vector<TimelineClip> clips;
    std::vector<TimelineKey> keys;
};

class TimelineAsset {
public:
    std::string name;
    float duration = 0;  // the file's, or the end of the last clip, key or signal
    std::vector<TimelineTrackData> tracks;

    // Null, with `error` set to "file:line: message" or "file: track N: message", for bad text.
    static std::shared_ptr<TimelineAsset> Parse(std::string_view text, const std::string& file, std::string& error);
};

}  // namespace Engine

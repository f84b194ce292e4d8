#pragma once
// The one entry for analytics events. Framework and game log an event by name with named values;
// the facade checks the name and hands the event to every subscribed back end, which subscribe
// themselves at start-up. It also logs a screen view whenever the active scene changes. Events go
// out only on a phone; elsewhere they are dropped after the name check. Nothing is queued: an
// event logged while no back end listens is lost.
//
//     AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, "asset_bundle", bundleName);

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "Engine/World/RunStatic.h"
#include "Framework/Analytics/AnalyticsEvents.h"
#include "Framework/Events/Delegate.h"

namespace Engine {
class Scene;
}

namespace Qel {

// A field's value: parsed messages give int, float or text; single values keep their own type
// and back ends convert them.
using AnalyticsValue = std::variant<int, long long, float, double, bool, std::string>;

// An event's fields in the order they were added; a key appears once.
class AnalyticsFields {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsFields() = default;
    AnalyticsFields(std::initializer_list<Entry> entries);
    // Throws std::invalid_argument when the key is present already.
    void Add(std::string key, AnalyticsValue value);
    const AnalyticsValue* Find(std::string_view key) const;
    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    void Reserve(std::size_t n) { entries_.reserve(n); }

private:
    std::vector<Entry> entries_;
};

class AnalyticsManager {
public:
    // A back end: the event's name and its fields, null for none.
    using EventHandler = Delegate<void(std::string_view, const AnalyticsFields*)>;
    // May rename the screen, or clear the name to keep the view from being logged.
    using ScreenViewHandler = Delegate<void(std::string&, Engine::Scene&)>;

    static constexpr char field_separator = ';';
    static constexpr char value_separator = ':';
    static constexpr int event_name_limit = 40;
    static constexpr const char* default_field_name = "message";
    static constexpr const char* debug_mode_editor_prefs = "analyticsdebugmodeeditro";

    // Appended to screen names when above 0.
    static inline Engine::RunStatic<int> game_mode{0};

    // Subscriptions are safe from any thread. Adding a handler twice makes it run twice.
    static void AddEventHandler(EventHandler handler);
    static void RemoveEventHandler(const EventHandler& handler);
    static void AddScreenViewHandler(ScreenViewHandler handler);
    static void RemoveScreenViewHandler(const ScreenViewHandler& handler);

    static void Log(std::string_view eventName, const AnalyticsFields* fields);
    static void Log(std::string_view eventName, const AnalyticsFields& fields) { Log(eventName, &fields); }
    static void Log(std::string_view eventName) { Log(eventName, static_cast<const AnalyticsFields*>(nullptr)); }
    // An empty text sends the event with no fields at all.
    static void Log(std::string_view eventName, std::string_view value);
    static void Log(std::string_view eventName, const char* value) { Log(eventName, std::string_view(value)); }
    // Always one field, whatever the value.
    template <class T>
    static void Log(std::string_view eventName, std::string_view fieldName, T&& value)
    {
        AnalyticsFields fields;
        fields.Add(std::string(fieldName), ToValue(std::forward<T>(value)));
        Log(eventName, &fields);
    }
    static void Log(AnalyticsEvents e) { Log(Name(e)); }
    static void Log(AnalyticsEvents e, const AnalyticsFields& fields) { Log(Name(e), &fields); }
    static void Log(AnalyticsEvents e, std::string_view value) { Log(Name(e), value); }
    static void Log(AnalyticsEvents e, const char* value) { Log(Name(e), std::string_view(value)); }
    template <class T>
    static void Log(AnalyticsEvents e, std::string_view fieldName, T&& value)
    {
        Log(Name(e), fieldName, std::forward<T>(value));
    }

    // The older form: the message is parsed into fields. Throws std::invalid_argument, sending
    // nothing, when a piece has no key or two pieces give the same key.
    static void LogEvent(std::string_view eventName, std::string_view message);
    static void LogEvent(AnalyticsEvents e, std::string_view message) { LogEvent(Name(e), message); }
    static void LogStartApplication();

    // "level:3;score:1.5;mode:easy" gives level 3 (int), score 1.5 (float), mode "easy".
    static AnalyticsFields ConvertStringToFieldss(std::string_view message);
    // Pairs as key:value joined by ';'; the empty text for none.
    static std::string ConvertFieldsToString(const AnalyticsFields* fields);
    // A name with a blank, ':' or '.' is refused, after an error.
    static bool validateParam(std::string_view name);

private:
    static std::string_view Name(AnalyticsEvents e);
    static void OnActiveSceneChanged(Engine::Scene& previous, Engine::Scene& next);
    static void FollowScenes();

    template <class T>
    static AnalyticsValue ToValue(T&& value)
    {
        using V = std::decay_t<T>;
        if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, float> || std::is_same_v<V, double>)
            return value;
        else if constexpr (std::is_integral_v<V> && sizeof(V) <= sizeof(int) && std::is_signed_v<V>)
            return static_cast<int>(value);
        else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>)
            return static_cast<long long>(value);
        else
            return std::string(std::forward<T>(value));
    }
};

}  // namespace Qel

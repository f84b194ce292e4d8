/*
 * Takes an event from a Log call through the name checks to the subscribed handlers, and feeds
 * scene changes into the same path as LogScreen events. Subscribing or logging first makes sure
 * scene changes are followed. Handlers live in lists that are replaced whole and never edited in
 * place, so an event can be raised while another thread subscribes. Message text is parsed into
 * AnalyticsFields before logging, and fields are turned back into text for the editor's log.
 */
#include "Framework/Analytics/AnalyticsManager.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Device/Device.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Utils/EditorBridge.h"

namespace Qel {

using Utility::QelDebugExtensions;

namespace {

// A handler list that back ends may change from any thread: every change publishes a new list
// with compare-and-swap, and a raise walks the list it loaded.
template <class Handler>
class SharedList {
public:
    using List = std::vector<Handler>;

    // The registered callback captures this, so the destructor has to unregister it; otherwise a
    // later reset would write to a destroyed list.
    SharedList() : reset_(Engine::RunStatics::Register([this] { list_.store(nullptr); })) {}
    ~SharedList() { Engine::RunStatics::Unregister(reset_); }

    // The change may run several times, each time on a fresh copy, so it must touch nothing but
    // the list it is given.
    template <class Change>
    void Update(Change&& change)
    {
        auto current = list_.load();
        for (;;) {
            auto next = std::make_shared<List>(current ? *current : List{});
            change(*next);
            std::shared_ptr<const List> published = std::move(next);
            // On failure the exchange reloads current with the list now published, so the next
            // round builds on it and no other thread's change is lost. The weak form may also fail
            // for no reason, which the loop absorbs.
            if (list_.compare_exchange_weak(current, published)) return;
        }
    }
    // The returned pointer keeps its list alive even if a newer one is published meanwhile; it is
    // null until something has been added.
    std::shared_ptr<const List> Load() const { return list_.load(); }

private:
    std::atomic<std::shared_ptr<const List>> list_;
    int reset_;
};

SharedList<AnalyticsManager::EventHandler>& EventHandlers()
{
    static SharedList<AnalyticsManager::EventHandler> list;
    return list;
}

SharedList<AnalyticsManager::ScreenViewHandler>& ScreenViewHandlers()
{
    static SharedList<AnalyticsManager::ScreenViewHandler> list;
    return list;
}

Engine::RunStatic<bool> followingScenes{false};

// Takes out one entry at most, so a handler added twice must be removed twice; an absent handler
// is ignored.
template <class Handler>
void RemoveFirst(std::vector<Handler>& list, const Handler& handler)
{
    auto it = std::find(list.begin(), list.end(), handler);
    if (it != list.end()) list.erase(it);
}

// True for empty text as well, so callers test for emptiness themselves; this is also what lets
// ".5" and "5." pass as numbers.
bool AllDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Unsigned decimal text becomes a number and the rest stays text: "3" gives int 3, "1.5" gives
// float 1.5, while "-3" and "1.2.3" remain strings.
AnalyticsValue ParseValue(std::string_view text)
{
    auto dot = text.find('.');
    bool oneDot = dot != std::string_view::npos && text.find('.', dot + 1) == std::string_view::npos;
    if (!text.empty() && oneDot && AllDigits(text.substr(0, dot)) && AllDigits(text.substr(dot + 1))) {
        float f = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), f);
        // A lone "." passes the digit tests but is refused by from_chars, and so ends up as text.
        if (ec == std::errc() && end == text.data() + text.size()) return f;
        return std::string(text);
    }
    if (AllDigits(text) && !text.empty()) {
        int i = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), i);
        // Digits too large for an int, such as "3000000000", fall through and are kept as text.
        if (ec == std::errc() && end == text.data() + text.size()) return i;
    }
    return std::string(text);
}

std::string_view Trim(std::string_view text)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// "a;;b" gives "a" and "b". The parts are views into the given text and must not outlive it.
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string ValueText(const AnalyticsValue& value)
{
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // The bool branch has to come before the general one, since fmt would write "true"
            // rather than "True".
            if constexpr (std::is_same_v<V, std::string>)
                return v;
            else if constexpr (std::is_same_v<V, bool>)
                return v ? "True" : "False";
            else
                return fmt::format("{}", v);
        },
        value);
}

}  // namespace

AnalyticsFields::AnalyticsFields(std::initializer_list<Entry> entries)
{
    // Going through Add makes a repeated key in the braces throw here too.
    for (auto& e : entries) Add(e.first, e.second);
}

void AnalyticsFields::Add(std::string key, AnalyticsValue value)
{
    if (Find(key)) throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    entries_.emplace_back(std::move(key), std::move(value));
}

// The pointer is good only until the next Add or Reserve, which may move the entries.
const AnalyticsValue* AnalyticsFields::Find(std::string_view key) const
{
    for (auto& e : entries_)
        if (e.first == key) return &e.second;
    return nullptr;
}

void AnalyticsManager::AddEventHandler(EventHandler handler)
{
    FollowScenes();
    EventHandlers().Update([&](auto& list) { list.push_back(handler); });
}

void AnalyticsManager::RemoveEventHandler(const EventHandler& handler)
{
    EventHandlers().Update([&](auto& list) { RemoveFirst(list, handler); });
}

void AnalyticsManager::AddScreenViewHandler(ScreenViewHandler handler)
{
    FollowScenes();
    ScreenViewHandlers().Update([&](auto& list) { list.push_back(handler); });
}

void AnalyticsManager::RemoveScreenViewHandler(const ScreenViewHandler& handler)
{
    ScreenViewHandlers().Update([&](auto& list) { RemoveFirst(list, handler); });
}

void AnalyticsManager::Log(std::string_view eventName, const AnalyticsFields* fields)
{
    FollowScenes();
    // The length is counted in bytes: 40 pass, 41 are refused, on every platform.
    if (eventName.empty() || eventName.size() > static_cast<std::size_t>(event_name_limit)) {
        QelDebugExtensions::Error(QelDebug::Analytics, fmt::format("Invalid parameter name: Param names can be 1..{} "
                                                                   "characters long!",
                                                                   event_name_limit));
        return;
    }
    // Editor builds also print the event and check the characters of its name and of every key;
    // one bad key drops the whole event.
    if constexpr (Utility::EditorBridge::isEditor) {
        QelDebugExtensions::Log(QelDebug::Analytics, std::string(eventName) + " " + ConvertFieldsToString(fields));
        if (!validateParam(eventName)) return;
        if (fields)
            for (auto& [key, value] : *fields)
                if (!validateParam(key)) return;
    }
    if (!Engine::Device::IsMobile()) return;
    auto handlers = EventHandlers().Load();
    if (!handlers || handlers->empty()) return;
    // One try spans the loop, so a handler that throws ends this event for the handlers after it,
    // and the exception goes to the debug log instead of the caller.
    try {
        for (auto& handler : *handlers) handler(eventName, fields);
    } catch (...) {
        QelDebugExtensions::Exception(QelDebug::Analytics, "Log Event", std::current_exception());
    }
}

void AnalyticsManager::Log(std::string_view eventName, std::string_view value)
{
    if (value.empty()) {
        Log(eventName);
        return;
    }
    AnalyticsFields fields;
    fields.Add(default_field_name, std::string(value));
    Log(eventName, &fields);
}

void AnalyticsManager::LogEvent(std::string_view eventName, std::string_view message)
{
    if (message.empty()) {
        Log(eventName);
        return;
    }
    AnalyticsFields fields = ConvertStringToFieldss(message);
    Log(eventName, &fields);
}

void AnalyticsManager::LogStartApplication()
{
    Log(AnalyticsEvents::StartApplication);
}

// "hello" has no separator and becomes the field "message" with that text. Two such pieces in one
// message collide on that key, and Add throws. Values are trimmed before parsing, so "level: 3"
// still gives int 3; keys are taken as written.
AnalyticsFields AnalyticsManager::ConvertStringToFieldss(std::string_view message)
{
    auto pieces = SplitDroppingEmpty(message, field_separator);
    AnalyticsFields fields;
    fields.Reserve(pieces.size());
    for (auto piece : pieces) {
        auto parts = SplitDroppingEmpty(piece, value_separator);
        // Reached when a piece consists of nothing but ':' characters.
        if (parts.empty()) throw std::invalid_argument("Analytics message piece without a key: " + std::string(piece));
        if (parts.size() == 1)
            fields.Add(default_field_name, std::string(parts[0]));
        else
            fields.Add(std::string(parts[0]), ParseValue(Trim(parts[1])));
    }
    return fields;
}

std::string AnalyticsManager::ConvertFieldsToString(const AnalyticsFields* fields)
{
    if (!fields) return {};
    std::string out;
    for (auto& [key, value] : *fields) {
        // Level 3 and a true flag named ok give "level:3;ok:True".
        if (!out.empty()) out += field_separator;
        out += key;
        out += value_separator;
        out += ValueText(value);
    }
    return out;
}

bool AnalyticsManager::validateParam(std::string_view name)
{
    if (name.find_first_of(" :.") == std::string_view::npos) return true;
    QelDebugExtensions::Error(QelDebug::Analytics,
                              "Invalid parameter name: Param names may only contain alphanumeric characters and "
                              "underscores '_', and must start with an alphabetic character.\nName: " +
                                  std::string(name));
    return false;
}

std::string_view AnalyticsManager::Name(AnalyticsEvents e)
{
    return EnumName(e);
}

void AnalyticsManager::FollowScenes()
{
    // The flag keeps the callback from being added again on each Log or subscription.
    if (*followingScenes) return;
    followingScenes = true;
    Engine::SceneManager::activeSceneChanged.Add(&AnalyticsManager::OnActiveSceneChanged);
}

void AnalyticsManager::OnActiveSceneChanged(Engine::Scene&, Engine::Scene& next)
{
    std::string name = next.Name();
    // The empty scene between two scenes is no screen.
    if (name == "None") return;
    // The suffix comes before the handlers run, so they see "Shop_2" for scene "Shop" in game mode
    // 2.
    if (*game_mode > 0) name += "_" + std::to_string(*game_mode);
    if (auto handlers = ScreenViewHandlers().Load()) {
        try {
            // Handlers share one name, so each sees what earlier ones made of it. They run on
            // every platform, although the LogScreen event itself goes out only on a phone.
            for (auto& handler : *handlers) handler(name, next);
        } catch (...) {
            QelDebugExtensions::Exception(QelDebug::Analytics, "OnScreenViewLog", std::current_exception());
        }
    }
    // Without this return, a cleared name would still send LogScreen, just without fields.
    if (name.empty()) return;
    Log(AnalyticsEvents::LogScreen, std::string_view(name));
}

}  // namespace Qel

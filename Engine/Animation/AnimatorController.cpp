/*
 * Turns an animator's JSON text into parameters, states and transitions, with names resolved to
 * state indices while reading so that mistakes show up at load time. Read does the work and
 * ReadKeys handles the key lists; both report a problem by throwing, and Parse turns that into an
 * error message and a null result. A static initialiser registers Parse with Resources as the
 * loader for the animator type.
 */
#include "Engine/Animation/AnimatorController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/World/Resources.h"

namespace Engine {

using Json = nlohmann::json;

// Gives an index because transitions store states that way; if two states share a name, the first
// is found.
int AnimatorController::FindState(std::string_view state) const
{
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

const AnimatorController::Parameter* AnimatorController::FindParameter(std::string_view parameter) const
{
    for (auto& p : parameters)
        if (p.name == parameter) return &p;
    return nullptr;
}

namespace {

// Thrown by the reading functions and caught in Parse, which puts the file name in front of the
// message.
struct Bad {
    std::string message;
};

// A missing property gives an empty list, which the animator takes to mean that the property is
// left alone.
std::vector<TimelineKey> ReadKeys(const Json& state, const char* property)
{
    std::vector<TimelineKey> keys;
    auto it = state.find(property);
    if (it == state.end()) return keys;
    if (!it->is_array()) throw Bad{std::string("\"") + property + "\" must be a list of keys"};
    for (auto& k : *it) {
        if (!k.is_object() || !k.contains("value"))
            throw Bad{std::string("a key of \"") + property + "\" needs a value"};
        TimelineKey key;
        key.time = k.value("time", 0.f);
        const Json& v = k["value"];
        if (v.is_number()) {
            float f = v.get<float>();
            // One number serves both axes: 1.5 becomes {1.5, 1.5, 1}. As a scale this keeps z
            // unchanged, while rotation and alpha read x alone.
            key.value = {f, f, 1};
        } else if (v.is_array() && v.size() >= 2 && v.size() <= 3) {
            key.value = {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 1.f};
        } else {
            throw Bad{std::string("a key of \"") + property + "\" holds a number or [x, y] or [x, y, z]"};
        }
        if (auto e = k.find("ease"); e != k.end()) {
            auto ease = e->is_string() ? Eases::Parse(e->get<std::string>()) : std::nullopt;
            if (!ease) throw Bad{"unknown ease " + e->dump()};
            key.ease = *ease;
        }
        keys.push_back(key);
    }
    // Sampling needs the keys in time order; the stable sort keeps keys of equal time in file
    // order.
    std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return keys;
}

// Parameters and states come before transitions, because a transition is checked against the names
// already read. A throw leaves c partly filled, and Parse then discards it.
void Read(const Json& root, AnimatorController& c)
{
    if (!root.is_object()) throw Bad{"an animator must be an object"};
    // Static, so the reference below can stand for a missing section without a copy.
    static const Json none = Json::object();
    auto declared = root.find("parameters");
    const Json& parameters = declared == root.end() ? none : *declared;
    if (!parameters.is_object()) throw Bad{"\"parameters\" must map names to kinds"};
    for (auto& [name, kind] : parameters.items()) {
        std::string k = kind.is_string() ? kind.get<std::string>() : "";
        AnimatorController::Parameter p{name};
        if (k == "trigger")
            p.kind = AnimatorController::ParameterKind::Trigger;
        else if (k == "bool")
            p.kind = AnimatorController::ParameterKind::Bool;
        else if (k == "int")
            p.kind = AnimatorController::ParameterKind::Int;
        else
            throw Bad{R"(parameter ")" + name + R"(" must be "trigger", "bool" or "int")"};
        c.parameters.push_back(p);
    }
    auto states = root.find("states");
    if (states == root.end() || !states->is_array() || states->empty()) throw Bad{"an animator needs \"states\""};
    for (auto& s : *states) {
        AnimatorController::State state;
        if (!s.is_object() || !s.contains("name")) throw Bad{"a state needs a \"name\""};
        state.name = s["name"].get<std::string>();
        state.loop = s.value("loop", false);
        state.animation = s.value("animation", "");
        state.track = s.value("track", 0);
        state.animationLoop = s.value("animationLoop", false);
        state.scale = ReadKeys(s, "scale");
        state.position = ReadKeys(s, "position");
        state.rotation = ReadKeys(s, "rotation");
        state.alpha = ReadKeys(s, "alpha");
        float last = 0;
        for (auto* keys : {&state.scale, &state.position, &state.rotation, &state.alpha})
            if (!keys->empty()) last = std::max(last, keys->back().time);
        // Unless given, a state lasts until its latest key: scale ending at 0.4 and alpha at 0.6
        // make 0.6. With no keys that is 0, and a state that does not loop then counts as finished
        // at once.
        state.duration = s.value("duration", last);
        c.states.push_back(std::move(state));
    }
    auto stateIndex = [&](const Json& t, const char* key) {
        std::string n = t.value(key, "");
        // The star is accepted for "from" alone and becomes -1, which Animator::Update takes as
        // any state.
        if (n == "*" && std::string(key) == "from") return -1;
        int i = c.FindState(n);
        if (i < 0) throw Bad{"a transition names the unknown state \"" + n + "\""};
        return i;
    };
    // A second pass, because "next" may name a state further down the list. These transitions go
    // in ahead of the listed ones, so the animator tries them first.
    for (auto& s : *states)
        if (s.contains("next")) {
            AnimatorController::Transition t;
            t.from = c.FindState(s["name"].get<std::string>());
            t.to = stateIndex(s, "next");
            t.test = AnimatorController::Test::Finished;
            c.transitions.push_back(t);
        }
    auto listed = root.find("transitions");
    if (listed != root.end() && !listed->is_array()) throw Bad{"\"transitions\" must be a list"};
    // A missing list counts as empty. The conditional yields a temporary array, which the
    // range-for keeps alive through the loop.
    for (auto& j : listed == root.end() ? Json::array_t{} : listed->get_ref<const Json::array_t&>()) {
        AnimatorController::Transition t;
        t.from = stateIndex(j, "from");
        t.to = stateIndex(j, "to");
        auto need = [&](const char* key, AnimatorController::ParameterKind kind) {
            t.parameter = j[key].get<std::string>();
            auto* p = c.FindParameter(t.parameter);
            // The kind must match too: the animator looks values up by name and kind, and would
            // quietly read a mismatch as 0 or false.
            if (!p || p->kind != kind) throw Bad{"a transition tests the undeclared parameter \"" + t.parameter + "\""};
        };
        // A transition has one test, looked for in the order trigger, bool, int; with none of them
        // it waits for the state to finish.
        if (j.contains("trigger")) {
            need("trigger", AnimatorController::ParameterKind::Trigger);
            t.test = AnimatorController::Test::Trigger;
        } else if (j.contains("bool")) {
            need("bool", AnimatorController::ParameterKind::Bool);
            t.test = AnimatorController::Test::BoolIs;
            t.value = j.value("value", true) ? 1 : 0;
        } else if (j.contains("int")) {
            need("int", AnimatorController::ParameterKind::Int);
            // "greater" is looked for before "less". With neither, the test is for equality,
            // against 0 when "equals" is left out.
            if (j.contains("greater")) {
                t.test = AnimatorController::Test::IntGreater;
                t.value = j["greater"].get<int>();
            } else if (j.contains("less")) {
                t.test = AnimatorController::Test::IntLess;
                t.value = j["less"].get<int>();
            } else {
                t.test = AnimatorController::Test::IntEquals;
                t.value = j.value("equals", 0);
            }
        } else {
            t.test = AnimatorController::Test::Finished;
        }
        c.transitions.push_back(t);
    }
    if (root.contains("start")) {
        c.start = c.FindState(root["start"].get<std::string>());
        // The -1 must not get through, as the animator uses start as an index into the states.
        if (c.start < 0) throw Bad{"the start state is unknown"};
    }
}

// The constant is there for its initialiser, which registers the loader during static
// initialisation with no call from elsewhere.
const bool loaderRegistered = [] {
    Resources::RegisterTextLoader<AnimatorController>("animator", {".json"}, &AnimatorController::Parse);
    return true;
}();

}  // namespace

// On failure fills error and gives null, so a partly read controller is not handed out. The
// handler for parse errors must stand before the one for Json::exception, its base class, or the
// line number would be lost.
std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text, const std::string& file,
                                                              std::string& error)
{
    auto c = std::make_shared<AnimatorController>();
    try {
        Read(Json::parse(text), *c);
    } catch (const Json::parse_error& e) {
        std::size_t byte = std::min<std::size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
        int line =
            1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(byte), '\n'));
        std::string what = e.what();
        if (auto colon = what.rfind(": "); colon != std::string::npos) what = what.substr(colon + 2);
        error = fmt::format("{}:{}: {}", file, line, what);
        return nullptr;
    } catch (const Bad& bad) {
        error = fmt::format("{}: {}", file, bad.message);
        return nullptr;
    } catch (const Json::exception& e) {
        error = fmt::format("{}: {}", file, e.what());
        return nullptr;
    }
    return c;
}

}  // namespace Engine

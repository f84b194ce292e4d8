/*
 * Turns the text of scene files into typed values and event bindings. The codecs build on
 * ParseFloat, ParseInt and SplitWords and report bad text through the load context. ResolveBinding
 * cuts a binding into object, type, operation and literal, finds the target, and packs the call
 * into a function that can run later with just the target and an argument.
 */
#include "Engine/World/FieldCodec.h"

#include <cstdlib>

#include "Engine/World/GameObject.h"
#include "Engine/World/SceneEvent.h"
#include "Engine/World/Schema.h"

namespace Engine {

// Returns views into the text, so the words last only as long as it does. Any run of spaces, tabs,
// newlines and commas parts two words: "1, 2,,3" gives 1, 2 and 3, with no empty word between.
std::vector<std::string_view> SplitWords(std::string_view text)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == ',')) ++i;
        std::size_t start = i;
        while (i < text.size() && !(text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == ',')) ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

bool ParseFloat(std::string_view text, float& out)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up: "1.5x" stops at the x and fails, though out then already
    // holds 1.5.
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool ParseInt(std::string_view text, int& out)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

void FieldCodec<bool>::Parse(std::string_view t, bool& out, LoadContext& ctx)
{
    // Only these four spellings count, in lower case; other text keeps the value passed in.
    if (t == "true" || t == "1")
        out = true;
    else if (t == "false" || t == "0")
        out = false;
    else
        ctx.Error("\"" + std::string(t) + "\" is not true or false");
}

void FieldCodec<int>::Parse(std::string_view t, int& out, LoadContext& ctx)
{
    if (!ParseInt(t, out)) ctx.Error("\"" + std::string(t) + "\" is not a whole number");
}

void FieldCodec<float>::Parse(std::string_view t, float& out, LoadContext& ctx)
{
    if (!ParseFloat(t, out)) ctx.Error("\"" + std::string(t) + "\" is not a number");
}

namespace {
// Accepts from minimum to N words. Slots without a word keep what the caller put there, which is
// how defaults reach a shorter text.
template <std::size_t N>
bool ParseFloats(std::string_view t, float (&out)[N], std::size_t minimum)
{
    auto words = SplitWords(t);
    if (words.size() < minimum || words.size() > N) return false;
    for (std::size_t i = 0; i < words.size(); ++i)
        if (!ParseFloat(words[i], out[i])) return false;
    return true;
}
}  // namespace

void FieldCodec<Vec2>::Parse(std::string_view t, Vec2& out, LoadContext& ctx)
{
    float v[2] = {out.x, out.y};
    if (!ParseFloats(t, v, 2)) return ctx.Error("\"" + std::string(t) + "\" is not two numbers");
    out = {v[0], v[1]};
}

void FieldCodec<Vec3>::Parse(std::string_view t, Vec3& out, LoadContext& ctx)
{
    // Filled from the current value so that two numbers keep z: "3 4" over (0, 0, 7) gives (3, 4,
    // 7).
    float v[3] = {out.x, out.y, out.z};
    if (!ParseFloats(t, v, 2)) return ctx.Error("\"" + std::string(t) + "\" is not two or three numbers");
    out = {v[0], v[1], v[2]};
}

void FieldCodec<Color>::Parse(std::string_view t, Color& out, LoadContext& ctx)
{
    if (!t.empty() && t.front() == '#') {
        auto hex = t.substr(1);
        if (hex.size() != 6 && hex.size() != 8)
            return ctx.Error("\"" + std::string(t) + "\" is not #rrggbb or #rrggbbaa");
        unsigned value = 0;
        auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
        if (ec != std::errc() || end != hex.data() + hex.size())
            return ctx.Error("\"" + std::string(t) + "\" is not a colour");
        // Six digits get a full alpha, so both forms share the unpacking: ff8000 becomes ff8000ff,
        // giving 1, about 0.502, 0 and 1.
        if (hex.size() == 6) value = (value << 8) | 0xFF;
        out = {((value >> 24) & 0xFF) / 255.f, ((value >> 16) & 0xFF) / 255.f, ((value >> 8) & 0xFF) / 255.f,
               (value & 0xFF) / 255.f};
        return;
    }
    // Alpha starts at 1, not at the current value, so three numbers give an opaque colour.
    float v[4] = {out.r, out.g, out.b, 1};
    if (!ParseFloats(t, v, 3)) return ctx.Error("\"" + std::string(t) + "\" is not a colour");
    out = {v[0], v[1], v[2], v[3]};
}

std::pair<std::string_view, std::string_view> SplitComponentRef(std::string_view text)
{
    // The last colon splits, so the object part may hold colons itself: "a:b:T" gives "a:b" and
    // "T".
    auto colon = text.rfind(':');
    if (colon == std::string_view::npos) return {text, {}};
    return {text.substr(0, colon), text.substr(colon + 1)};
}

// Returns the first living component whose type is the wanted one or derives from it. A name, when
// given, is looked up in place of the C++ type. If the lookup finds nothing, the C++ type must
// match exactly, except that Component itself accepts any living one.
Component* FindComponentOn(GameObject& object, std::type_index type, std::string_view typeName)
{
    const ComponentType* wanted = typeName.empty() ? ComponentRegistry::Find(type) : ComponentRegistry::Find(typeName);
    for (auto& c : object.Components()) {
        const Component& component = *c;
        if (!component.Alive()) continue;
        if (wanted ? wanted->IsBaseOf(typeid(component))
                   : (type == typeid(Component) || std::type_index(typeid(component)) == type))
            return c.get();
    }
    return nullptr;
}

namespace detail {

bool ResolveBinding(std::string_view text, GameObject& from, LoadContext& ctx, ParsedBinding& out)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // target:Type.Method(literal)
    auto colon = text.rfind(':', text.find('('));
    // The colon is sought backwards from the parenthesis and the dot forwards from the colon, so
    // dots in the object part and either sign in the literal are passed over: "a.b:T.M(1.5:2)"
    // gives a.b, T, M and 1.5:2.
    auto dot = text.find('.', colon == std::string_view::npos ? 0 : colon);
    if (colon == std::string_view::npos || dot == std::string_view::npos) {
        ctx.Error("\"" + std::string(text) + "\" is not target:Type.Operation");
        return false;
    }
    std::string_view objectPart = text.substr(0, colon);
    std::string_view typeName = text.substr(colon + 1, dot - colon - 1);
    std::string_view rest = text.substr(dot + 1);
    std::string_view method = rest;
    std::string_view literal;
    bool hasLiteral = false;
    if (auto open = rest.find('('); open != std::string_view::npos) {
        if (rest.back() != ')') {
            ctx.Error("\"" + std::string(text) + "\" misses a closing parenthesis");
            return false;
        }
        method = rest.substr(0, open);
        // The 2 stands for both parentheses: "SetActive(true)" has 15 characters with the opening
        // one at 9, which leaves 4 for the literal.
        literal = rest.substr(open + 1, rest.size() - open - 2);
        hasLiteral = true;
    }
    GameObject* target = ctx.ResolveObject(objectPart, from);
    if (!target) return false;

    if (typeName == "GameObject") {
        if (method == "SetActive" && hasLiteral) {
            bool active = true;
            FieldCodec<bool>::Parse(literal, active, ctx);
            out.target = target;
            out.call = [active](Object& o, const void*) { static_cast<GameObject&>(o).SetActive(active); };
            return true;
        }
        ctx.Error("GameObject offers SetActive(true|false) only");
        return false;
    }
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (!type) {
        ctx.Error("unknown component \"" + std::string(typeName) + "\"");
        return false;
    }
    Component* component = FindComponentOn(*target, type->type, typeName);
    if (!component) {
        ctx.Error("\"" + std::string(objectPart) + "\" has no " + type->name);
        return false;
    }
    // The search starts at the type named in the text, so an operation that only a more derived
    // component declares is not found.
    const MethodInfo* m = type->FindMethod(method);
    if (!m) {
        ctx.Error(type->name + " has no operation \"" + std::string(method) + "\"");
        return false;
    }
    out.target = component;
    // An operation without an argument is called as it is. Otherwise a literal is parsed now and
    // bound into the call, or, without one, the argument comes with each call and its type is
    // reported in out.argument.
    if (m->call) {
        auto call = m->call;
        out.call = [call](Object& o, const void*) { call(static_cast<Component&>(o)); };
    } else if (hasLiteral) {
        auto bound = m->bindLiteral(literal, ctx);
        out.call = [bound](Object& o, const void*) { bound(static_cast<Component&>(o)); };
    } else {
        auto callWith = m->callWith;
        out.argument = m->argument;
        out.call = [callWith](Object& o, const void* arg) { callWith(static_cast<Component&>(o), arg); };
    }
    return true;
}

}  // namespace detail
}  // namespace Engine

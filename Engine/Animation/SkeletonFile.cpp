/*
 * Turns the JSON text of a figure or a motion library into engine data, with errors that name the
 * file and line. ParseTree first builds a tree of Nodes that carry their lines; the Read functions
 * then walk it through Fields, which refuses unknown names. Trouble is thrown as a FileError from
 * wherever it is found, and Guarded turns it into the error text of a Result. The order in
 * ReadSkeleton matters: bones come before slots, slots before skins, and motions before mixes,
 * since later parts look up names from earlier ones. The Load functions add reading from disk and
 * logging.
 */
#include "Engine/Animation/SkeletonFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Engine/Animation/AnimationLibrary.h"
#include "Engine/Animation/SkeletonData.h"
#include "Engine/Animation/SkeletonMotion.h"
#include "Engine/Core/Log.h"

namespace Engine {

namespace {

// A JSON value that remembers the line it was written on, so that an error found while reading
// the figure, and not only while parsing it, can say where it is.
struct Member;

// One struct stands for the JSON types together: type tells which of boolean, number, text,
// members and items holds the value, and the rest keep their defaults. The strings are owned here,
// so the tree does not depend on the source text.
struct Node {
    enum class Type { Null, Bool, Number, String, Object, Array };
    Type type = Type::Null;
    int line = 0;
    bool boolean = false;
    double number = 0;
    std::string text;
    // Kept in file order with repeated keys left in, which lets the readers report a name written
    // twice; a map would hide one of them. Member is still incomplete here, which std::vector
    // permits as long as it is completed before the vector is used.
    std::vector<Member> members;
    std::vector<Node> items;

    const Node* Find(std::string_view key) const;
};

// A pair of its own, since a std::pair of a type still being defined does not compile with clang.
struct Member {
    std::string first;
    Node second;
};

// Defined after Member because the loop needs the complete type. The search is linear and gives
// the first member when a key is repeated, or null when it is missing.
const Node* Node::Find(std::string_view key) const
{
    for (const auto& [name, value] : members)
        if (name == key) return &value;
    return nullptr;
}

// Not derived from std::exception, so Guarded has a handler of its own for it. The text leaves out
// the file name, which the functions throwing it mostly do not know; Guarded puts it in front.
struct FileError {
    int line;
    std::string text;
};

[[noreturn]] void Fail(int line, std::string text)
{
    throw FileError{line, std::move(text)};
}

// Counts the characters the parser has read, which gives the line of each value as it is met.
struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at = nullptr;
    // Points to a counter outside the iterator, because the parser works on its own copies; a
    // count kept inside them would not reach TreeBuilder.
    size_t* consumed = nullptr;

    reference operator*() const { return *at; }
    CountingIterator& operator++()
    {
        ++at;
        ++*consumed;
        return *this;
    }
    CountingIterator operator++(int)
    {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& other) const { return at == other.at; }
};

class LineTable {
public:
    explicit LineTable(std::string_view text)
    {
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n') newlines.push_back(i);
    }
    // The line holding the character at this offset, counting from 1.
    int LineOf(size_t offset) const
    {
        return 1 + static_cast<int>(std::lower_bound(newlines.begin(), newlines.end(), offset) - newlines.begin());
    }

private:
    std::vector<size_t> newlines;
};

// Receives the parser's events and grows the Node tree. The stack holds the open objects and
// arrays, innermost last; Add hangs a new value on the last one, and the end events pop it.
// Returning true tells the parser to go on, and false stops it. The line table and the counter are
// held by reference and must outlive the builder.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    TreeBuilder(const LineTable& lines, const size_t& consumed) : lines(lines), consumed(consumed) {}

    Node root;
    int errorLine = 0;
    std::string errorText;

    bool null() override { return Add(Node::Type::Null); }
    // The comma operator stores the value and then returns true; returning the assignment itself
    // would stop the parser at the first false.
    bool boolean(bool value) override { return Add(Node::Type::Bool)->boolean = value, true; }
    // Numbers of the three kinds are stored as double, so integers beyond 2^53 can lose their last
    // digits.
    bool number_integer(number_integer_t value) override { return Number(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Number(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Number(value); }
    bool string(string_t& value) override { return Add(Node::Type::String)->text = std::move(value), true; }
    bool binary(binary_t&) override { return Add(Node::Type::Null) != nullptr; }
    bool start_object(std::size_t) override { return stack.push_back(Add(Node::Type::Object)), true; }
    bool end_object() override { return stack.pop_back(), true; }
    bool start_array(std::size_t) override { return stack.push_back(Add(Node::Type::Array)), true; }
    bool end_array() override { return stack.pop_back(), true; }
    bool key(string_t& name) override
    {
        // One pending key is enough: Add moves it into the member when the value starts, before
        // the keys of a nested object arrive.
        pendingKey = std::move(name);
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& error) override
    {
        // The position counts characters from 1, while LineOf takes an offset from 0; the test
        // keeps 0 from wrapping round to a huge unsigned number.
        errorLine = lines.LineOf(position > 0 ? position - 1 : 0);
        std::string text = error.what();
        // The library's text starts with its own error code and position; the line says more.
        auto colon = text.find(": ");
        auto detail = text.find("syntax error");
        errorText = detail != std::string::npos  ? text.substr(detail)
                    : colon != std::string::npos ? text.substr(colon + 2)
                                                 : text;
        return false;
    }

private:
    bool Number(double value)
    {
        Add(Node::Type::Number)->number = value;
        return true;
    }
    // Builds the node, moves it into its parent and returns where it now lives. Pointers on the
    // stack stay valid because only the innermost open container grows: pushing into its vector
    // can relocate finished siblings, but none of those is on the stack any more.
    Node* Add(Node::Type type)
    {
        Node node;
        node.type = type;
        // The last character read ends the value, or follows a number; a line break that follows
        // one still counts to the number's line.
        node.line = lines.LineOf(consumed >= 1 ? consumed - 1 : 0);
        if (stack.empty()) {
            root = std::move(node);
            return &root;
        }
        Node* parent = stack.back();
        if (parent->type == Node::Type::Object) {
            parent->members.push_back({std::move(pendingKey), std::move(node)});
            return &parent->members.back().second;
        }
        parent->items.push_back(std::move(node));
        return &parent->items.back();
    }

    const LineTable& lines;
    const size_t& consumed;
    std::vector<Node*> stack;
    std::string pendingKey;
};

// Throws a FileError when the text does not parse. The two flags at the end of the parser call
// make it refuse text after the top value and skip comments, so a figure file may carry notes.
Node ParseTree(std::string_view text)
{
    LineTable lines(text);
    size_t consumed = 0;
    TreeBuilder builder(lines, consumed);
    CountingIterator first{text.data(), &consumed}, last{text.data() + text.size(), &consumed};
    bool ok = nlohmann::json::sax_parse(first, last, &builder, nlohmann::json::input_format_t::json, true, true);
    if (!ok) Fail(builder.errorLine, builder.errorText.empty() ? "the file is not valid JSON" : builder.errorText);
    // A member of a local is not moved out by itself on return; without std::move the whole tree
    // would be copied.
    return std::move(builder.root);
}

const char* TypeName(Node::Type type)
{
    switch (type) {
    case Node::Type::Null: return "null";
    case Node::Type::Bool: return "true or false";
    case Node::Type::Number: return "a number";
    case Node::Type::String: return "a text";
    case Node::Type::Object: return "an object";
    case Node::Type::Array: return "a list";
    }
    return "?";
}

// Returns the node it was given, so a check can be chained with reading the value, as ReadColor
// does.
const Node& Expect(const Node& node, Node::Type type, std::string_view what)
{
    if (node.type != type)
        Fail(node.line, fmt::format("{} should be {}, not {}", what, TypeName(type), TypeName(node.type)));
    return node;
}

// Reads the fields of one object and complains about any it does not know, so that a misspelt
// field is an error and not a silent default.
class Fields {
public:
    // The type check runs in the initialiser, before the members are looked at, so a list or a
    // number in place of an object is reported as such and does not pass for an object without
    // fields. The known names are the allowed ones, not the required ones; a missing field is left
    // to Require or to a fallback. The node is held by reference and must outlive this object.
    Fields(const Node& node, std::string_view what, std::initializer_list<std::string_view> known)
        : node(Expect(node, Node::Type::Object, what))
    {
        for (const auto& [name, value] : node.members)
            if (std::find(known.begin(), known.end(), name) == known.end())
                Fail(value.line, fmt::format("{} has no field '{}'", what, name));
    }

    const Node* Get(std::string_view key) const { return node.Find(key); }
    // A missing field has no line of its own, so the error gives the object's line.
    const Node& Require(std::string_view key) const
    {
        if (const Node* found = node.Find(key)) return *found;
        Fail(node.line, fmt::format("missing field '{}'", key));
    }
    // Falls back only when the field is absent. A null is a type error here, unlike in Text.
    float Number(std::string_view key, float fallback) const
    {
        const Node* found = node.Find(key);
        if (!found) return fallback;
        Expect(*found, Node::Type::Number, fmt::format("'{}'", key));
        return static_cast<float>(found->number);
    }
    // A null counts as absent, so an attachment key whose name is null yields the empty name that
    // its caller passes as the fallback.
    std::string Text(std::string_view key, std::string fallback) const
    {
        const Node* found = node.Find(key);
        if (!found || found->type == Node::Type::Null) return fallback;
        return Expect(*found, Node::Type::String, fmt::format("'{}'", key)).text;
    }
    // Stricter than Text: a null, a missing field and an empty string are errors, since the
    // callers use the result as a name.
    std::string RequireText(std::string_view key) const
    {
        const Node& found = Require(key);
        Expect(found, Node::Type::String, fmt::format("'{}'", key));
        if (found.text.empty()) Fail(found.line, fmt::format("'{}' is empty", key));
        return found.text;
    }
    int Line() const { return node.line; }

private:
    const Node& node;
};

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "rrggbb" or "rrggbbaa".
Color ReadColor(const Node& node)
{
    const std::string& text = Expect(node, Node::Type::String, "a colour").text;
    if (text.size() != 6 && text.size() != 8)
        Fail(node.line, fmt::format("colour '{}' should be rrggbb or rrggbbaa in hexadecimal", text));
    // The fourth part starts at 1, so six digits give an opaque colour. The text 80ff00 reads as
    // 128/255, 255/255 and 0/255, about 0.5, 1 and 0.
    float parts[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        int hi = HexDigit(text[2 * i]), lo = HexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0)
            Fail(node.line, fmt::format("colour '{}' should be rrggbb or rrggbbaa in hexadecimal", text));
        parts[i] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

Color ColorField(const Fields& fields, std::string_view key)
{
    const Node* node = fields.Get(key);
    return node ? ReadColor(*node) : Color::White();
}

// Takes a missing node, a list of four numbers or a name. A missing node and the name "linear"
// give the same default-built curve.
SkeletonCurve ReadCurve(const Node* node)
{
    if (!node) return {};
    if (node->type == Node::Type::Array) {
        if (node->items.size() != 4) Fail(node->line, "a curve list holds four numbers: x1, y1, x2, y2");
        float v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = static_cast<float>(Expect(node->items[i], Node::Type::Number, "a curve point").number);
        // The y values are left free, so a curve may overshoot: outBack, for one, has a y2 of
        // 1.275.
        if (v[0] < 0 || v[0] > 1 || v[2] < 0 || v[2] > 1) Fail(node->line, "a curve's x values lie between 0 and 1");
        return SkeletonCurve::Bezier(v[0], v[1], v[2], v[3]);
    }
    const std::string& name = Expect(*node, Node::Type::String, "a curve").text;
    struct Named {
        std::string_view name;
        float x1, y1, x2, y2;
    };
    // Eases by name, as the usual cubic approximations.
    static constexpr Named eases[] = {
        {"inQuad", 0.55f, 0.085f, 0.68f, 0.53f},      {"outQuad", 0.25f, 0.46f, 0.45f, 0.94f},
        {"inOutQuad", 0.455f, 0.03f, 0.515f, 0.955f}, {"inCubic", 0.55f, 0.055f, 0.675f, 0.19f},
        {"outCubic", 0.215f, 0.61f, 0.355f, 1.f},     {"inOutCubic", 0.645f, 0.045f, 0.355f, 1.f},
        {"inSine", 0.47f, 0.f, 0.745f, 0.715f},       {"outSine", 0.39f, 0.575f, 0.565f, 1.f},
        {"inOutSine", 0.445f, 0.05f, 0.55f, 0.95f},   {"outBack", 0.175f, 0.885f, 0.32f, 1.275f},
        {"inBack", 0.6f, -0.28f, 0.735f, 0.045f},
    };
    if (name == "linear") return {};
    if (name == "stepped") return {SkeletonCurve::Kind::Stepped};
    for (const auto& ease : eases)
        if (ease.name == name) return SkeletonCurve::Bezier(ease.x1, ease.y1, ease.x2, ease.y2);
    Fail(node->line, fmt::format("unknown curve '{}'", name));
}

// Reads a list of keys: each an object with a time, a curve and the fields `read` takes.
template <class ReadKey>
void ReadKeys(const Node& list, std::string_view what, std::vector<float>& times, std::vector<SkeletonCurve>* curves,
              std::initializer_list<std::string_view> known, ReadKey&& readKey)
{
    Expect(list, Node::Type::Array, what);
    // Refusing a list without keys is what lets the callers read times.back() afterwards.
    if (list.items.empty()) Fail(list.line, fmt::format("{} has no keys", what));
    for (const Node& item : list.items) {
        Fields key(item, "a key", known);
        float time = key.Number("time", 0);
        if (time < 0 || !std::isfinite(time)) Fail(item.line, "a key's time is 0 or more");
        // Equal times pass, earlier ones do not: 0, 0.5, 0.5 is accepted, while 0.5, 0.2 fails.
        if (!times.empty() && time < times.back()) Fail(item.line, "keys must be in order of time");
        // The time goes in before readKey runs, because the draw-order and event readers take it
        // from times.back().
        times.push_back(time);
        // The callers that pass null for curves also leave "curve" out of the known names, so
        // writing one in such a key is an error.
        if (curves) curves->push_back(ReadCurve(key.Get("curve")));
        readKey(key);
    }
}

// Bone and slot names stay as text, since a motion is read without knowing its figure;
// SkeletonData::AddMotion matches them later and uses the lines stored in the timelines for its
// errors.
std::shared_ptr<SkeletonMotion> ReadMotion(const std::string& name, const Node& node)
{
    auto motion = std::make_shared<SkeletonMotion>();
    motion->name = name;
    Fields fields(node, fmt::format("animation '{}'", name), {"duration", "bones", "slots", "drawOrder", "events"});
    float lastKey = 0;
    // Tracks the latest key over the whole motion. It reads the last element, so it must follow
    // ReadKeys, which leaves at least one time in the list.
    auto noteKeys = [&](const std::vector<float>& times) { lastKey = std::max(lastKey, times.back()); };

    if (const Node* bones = fields.Get("bones")) {
        Expect(*bones, Node::Type::Object, "'bones'");
        for (const auto& [bone, kinds] : bones->members) {
            // Built for its check of the names. The loop below relies on it, since a kind that is
            // neither rotate nor scale is taken to be translate.
            Fields kindFields(kinds, fmt::format("bone '{}'", bone), {"rotate", "translate", "scale"});
            for (const auto& [kindName, keys] : kinds.members) {
                BoneTimeline timeline;
                timeline.bone = bone;
                timeline.line = keys.line;
                if (kindName == "rotate") {
                    timeline.kind = BoneTimeline::Kind::Rotate;
                    // Rotate keeps its angle in x and leaves y at 0, so the three kinds can share
                    // one value list.
                    ReadKeys(keys, "'rotate'", timeline.times, &timeline.curves, {"time", "curve", "angle"},
                             [&](const Fields& key) { timeline.values.emplace_back(key.Number("angle", 0), 0); });
                } else {
                    bool scale = kindName == "scale";
                    timeline.kind = scale ? BoneTimeline::Kind::Scale : BoneTimeline::Kind::Translate;
                    // The neutral value depends on the kind: a scale key that gives x alone gets y
                    // 1, a translate key gets y 0.
                    float fallback = scale ? 1.f : 0.f;
                    ReadKeys(keys, kindName, timeline.times, &timeline.curves, {"time", "curve", "x", "y"},
                             [&](const Fields& key) {
                                 timeline.values.emplace_back(key.Number("x", fallback), key.Number("y", fallback));
                             });
                }
                noteKeys(timeline.times);
                motion->bones.push_back(std::move(timeline));
            }
        }
    }
    if (const Node* slots = fields.Get("slots")) {
        Expect(*slots, Node::Type::Object, "'slots'");
        for (const auto& [slot, kinds] : slots->members) {
            Fields kindFields(kinds, fmt::format("slot '{}'", slot), {"attachment", "color"});
            if (const Node* keys = kindFields.Get("attachment")) {
                SlotAttachmentTimeline timeline{slot, keys->line};
                ReadKeys(*keys, "'attachment'", timeline.times, nullptr, {"time", "name"},
                         [&](const Fields& key) { timeline.names.push_back(key.Text("name", "")); });
                noteKeys(timeline.times);
                motion->attachments.push_back(std::move(timeline));
            }
            if (const Node* keys = kindFields.Get("color")) {
                SlotColorTimeline timeline{slot, keys->line};
                ReadKeys(*keys, "'color'", timeline.times, &timeline.curves, {"time", "curve", "color"},
                         [&](const Fields& key) { timeline.colors.push_back(ReadColor(key.Require("color"))); });
                noteKeys(timeline.times);
                motion->colors.push_back(std::move(timeline));
            }
        }
    }
    if (const Node* order = fields.Get("drawOrder")) {
        // One line is kept for the whole list, so an error in a move points to where the list
        // opens and not to the key.
        motion->drawOrderLine = order->line;
        std::vector<float> times;
        ReadKeys(*order, "'drawOrder'", times, nullptr, {"time", "offsets"}, [&](const Fields& key) {
            DrawOrderKey drawKey;
            drawKey.time = times.back();
            // A key without offsets has no moves, which AddMotion turns into the setup order.
            if (const Node* offsets = key.Get("offsets")) {
                Expect(*offsets, Node::Type::Array, "'offsets'");
                for (const Node& item : offsets->items) {
                    Fields move(item, "an offset", {"slot", "offset"});
                    // The offset is cut to a whole number of places; 1.9 counts as 1.
                    drawKey.moves.push_back({move.RequireText("slot"), static_cast<int>(move.Number("offset", 0))});
                }
            }
            motion->drawOrder.push_back(std::move(drawKey));
        });
        noteKeys(times);
    }
    if (const Node* events = fields.Get("events")) {
        std::vector<float> times;
        ReadKeys(
            *events, "'events'", times, nullptr, {"time", "name", "int", "float", "string"}, [&](const Fields& key) {
                motion->events.push_back({key.RequireText("name"), times.back(), static_cast<int>(key.Number("int", 0)),
                                          key.Number("float", 0), key.Text("string", "")});
            });
        noteKeys(times);
    }
    // Without a written duration the motion ends at its latest key: rotate keys up to 0.8 and an
    // event at 1.2 give 1.2. With no keys at all it is 0.
    motion->duration = fields.Number("duration", lastKey);
    if (motion->duration < 0) Fail(fields.Line(), "an animation's duration is 0 or more");
    return motion;
}

void ReadMotions(const Node* node, std::vector<std::shared_ptr<const SkeletonMotion>>& out)
{
    if (!node) return;
    Expect(*node, Node::Type::Object, "'animations'");
    std::unordered_set<std::string> seen;
    for (const auto& [name, value] : node->members) {
        // The insertion reports whether the name was new, so a repeat is caught before its motion
        // is read.
        if (!seen.insert(name).second) Fail(value.line, fmt::format("animation '{}' is written twice", name));
        out.push_back(ReadMotion(name, value));
    }
}

// "aliases": {"idel": "stand"}: a second name for a motion written above, so that scripts may ask
// for it by the name they know. An alias is a motion of its own name and plays the same keys.
void ReadAliases(const Node* node, std::vector<std::shared_ptr<const SkeletonMotion>>& motions)
{
    if (!node) return;
    Expect(*node, Node::Type::Object, "'aliases'");
    std::unordered_map<std::string, std::shared_ptr<const SkeletonMotion>> byName;
    // These are the motions read from the same file. ReadSkeleton resolves aliases before it binds
    // the libraries, so a figure's alias cannot name a library's motion.
    for (const auto& motion : motions) byName[motion->name] = motion;
    for (const auto& [alias, value] : node->members) {
        const std::string& target = Expect(value, Node::Type::String, fmt::format("alias '{}'", alias)).text;
        auto it = byName.find(target);
        if (it == byName.end())
            Fail(value.line, fmt::format("alias '{}' names animation '{}', which is not written here", alias, target));
        if (byName.count(alias)) Fail(value.line, fmt::format("alias '{}' is the name of another animation", alias));
        auto copy = std::make_shared<SkeletonMotion>(*it->second);
        copy->name = alias;
        // Entering the alias lets a later alias refer to it, and makes a second use of the same
        // alias an error.
        byName[alias] = copy;
        motions.push_back(std::move(copy));
    }
}

// A bone's or an attachment's place on its parent: where, turned how far, and scaled.
template <typename Placed>
void ReadPlacement(const Fields& fields, Placed& placed)
{
    // The template serves BoneData and RegionAttachment, which share these field names. An absent
    // scale is 1, as 0 would shrink the thing to nothing.
    placed.x = fields.Number("x", 0);
    placed.y = fields.Number("y", 0);
    placed.rotation = fields.Number("rotation", 0);
    placed.scaleX = fields.Number("scaleX", 1);
    placed.scaleY = fields.Number("scaleY", 1);
}

// The bones, root first, each below a parent written above it.
void ReadBones(const Node& bones, SkeletonData& data)
{
    Expect(bones, Node::Type::Array, "'bones'");
    if (bones.items.empty()) Fail(bones.line, "a figure has at least one bone");
    for (const Node& item : bones.items) {
        Fields bone(item, "a bone", {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"});
        BoneData b;
        b.name = bone.RequireText("name");
        b.index = static_cast<int>(data.bones.size());
        if (data.FindBone(b.name) >= 0) Fail(item.line, fmt::format("bone '{}' is written twice", b.name));
        std::string parent = bone.Text("parent", "");
        if (!parent.empty()) {
            // The lookup sees the bones already added, so a parent's index is lower than its
            // child's and a bone cannot be its own parent.
            b.parent = data.FindBone(parent);
            if (b.parent < 0)
                Fail(bone.Get("parent")->line, fmt::format("bone '{}' names parent '{}', which is not a bone written "
                                                           "above it",
                                                           b.name, parent));
        } else if (!data.bones.empty()) {
            Fail(item.line, fmt::format("bone '{}' has no parent; only the first bone is the root", b.name));
        }
        ReadPlacement(bone, b);
        b.length = bone.Number("length", 0);
        data.bones.push_back(std::move(b));
        // Rebuilt after each bone, since the duplicate and parent checks for the next one go
        // through FindBone.
        data.IndexNames();
    }
}

// The slots, back to front, each on a bone.
void ReadSlots(const Node& slots, SkeletonData& data)
{
    Expect(slots, Node::Type::Array, "'slots'");
    for (const Node& item : slots.items) {
        Fields slot(item, "a slot", {"name", "bone", "attachment", "color"});
        SlotData s;
        s.name = slot.RequireText("name");
        s.index = static_cast<int>(data.slots.size());
        if (data.FindSlot(s.name) >= 0) Fail(item.line, fmt::format("slot '{}' is written twice", s.name));
        std::string bone = slot.RequireText("bone");
        s.bone = data.FindBone(bone);
        if (s.bone < 0)
            Fail(slot.Get("bone")->line, fmt::format("slot '{}' is on bone '{}', which does not exist", s.name, bone));
        // The name is not checked here, because the skins are read after the slots;
        // CheckSetupAttachments does it then.
        s.attachment = slot.Text("attachment", "");
        s.color = ColorField(slot, "color");
        data.slots.push_back(std::move(s));
        data.IndexNames();
    }
}

// The skins (what "default" names goes to the default skin), each slot's attachments by name.
void ReadSkins(const Node& skins, SkeletonData& data)
{
    Expect(skins, Node::Type::Object, "'skins'");
    for (const auto& [skinName, skinNode] : skins.members) {
        // The default skin must already be in the list. The pointer is taken afresh in each round
        // because emplace_back may move the skins.
        SkeletonSkin* skin = &data.skins.front();
        if (skinName != "default") {
            if (data.FindSkin(skinName)) Fail(skinNode.line, fmt::format("skin '{}' is written twice", skinName));
            skin = &data.skins.emplace_back(SkeletonSkin{skinName, {}});
        }
        // Makes one table per slot, so that indexing by slot below stays in range.
        skin->attachments.resize(data.slots.size());
        Expect(skinNode, Node::Type::Object, fmt::format("skin '{}'", skinName));
        for (const auto& [slotName, attachments] : skinNode.members) {
            int slot = data.FindSlot(slotName);
            if (slot < 0)
                Fail(attachments.line,
                     fmt::format("skin '{}' dresses slot '{}', which does not exist", skinName, slotName));
            Expect(attachments, Node::Type::Object, fmt::format("slot '{}' of skin '{}'", slotName, skinName));
            for (const auto& [attachmentName, value] : attachments.members) {
                Fields a(value, fmt::format("attachment '{}'", attachmentName),
                         {"sprite", "x", "y", "rotation", "scaleX", "scaleY", "width", "height", "color"});
                RegionAttachment region;
                region.name = attachmentName;
                region.sprite = a.Text("sprite", attachmentName);
                ReadPlacement(a, region);
                region.width = a.Number("width", 0);
                region.height = a.Number("height", 0);
                // Neither size means the picture's own size, placed by its pivot (see Content).
                bool sized = a.Get("width") || a.Get("height");
                if (sized && (region.width <= 0 || region.height <= 0))
                    Fail(value.line, fmt::format("attachment '{}' needs a width and a height", attachmentName));
                region.spriteSized = !sized;
                region.color = ColorField(a, "color");
                // For a sprite-sized attachment the width and height are still 0, so the four
                // corners fall together on x, y until Place is called.
                region.ComputeCorners();
                if (!skin->attachments[slot].emplace(attachmentName, std::move(region)).second)
                    Fail(value.line, fmt::format("attachment '{}' is written twice", attachmentName));
            }
        }
    }
}

// Each slot's setup attachment is in some skin.
void CheckSetupAttachments(const Node& slots, const SkeletonData& data)
{
    // The index i fits data.slots and slots.items alike, because ReadSlots adds one slot per item.
    for (size_t i = 0; i < data.slots.size(); ++i) {
        const SlotData& slot = data.slots[i];
        if (slot.attachment.empty()) continue;
        bool found = std::any_of(data.skins.begin(), data.skins.end(), [&](const SkeletonSkin& skin) {
            return skin.Find(static_cast<int>(i), slot.attachment) != nullptr;
        });
        if (!found)
            Fail(slots.items[i].line,
                 fmt::format("slot '{}' shows attachment '{}', which no skin has", slot.name, slot.attachment));
    }
}

// The motion libraries the figure names, by the resolver.
void ReadLibraries(const Node& libraries, const SkeletonFile::LibraryResolver& resolver, SkeletonData& data)
{
    Expect(libraries, Node::Type::Array, "'libraries'");
    for (const Node& item : libraries.items) {
        const std::string& name = Expect(item, Node::Type::String, "a library name").text;
        std::string error;
        // An empty resolver counts as a library that cannot be read, so it will do for figures
        // that name no libraries.
        auto library = resolver ? resolver(name, &error) : nullptr;
        if (!library)
            Fail(item.line,
                 fmt::format("motion library '{}' cannot be read{}{}", name, error.empty() ? "" : ": ", error));
        // The text already names the library's file and line; -1 keeps Guarded from putting the
        // figure's in front.
        if (!data.AddLibrary(*library, &error)) throw FileError{-1, error};
    }
}

// The cross-fade times of pairs of motions, which must all exist by now.
void ReadMixes(const Node& mixes, SkeletonData& data)
{
    Expect(mixes, Node::Type::Array, "'mixes'");
    for (const Node& item : mixes.items) {
        Fields mix(item, "a mix", {"from", "to", "duration"});
        std::string from = mix.RequireText("from"), to = mix.RequireText("to");
        // Both motions must be bound by now, so a misspelt name is reported instead of storing a
        // time that no cross-fade would look up.
        for (const std::string* name : {&from, &to})
            if (!data.FindMotion(*name))
                Fail(item.line, fmt::format("mix names animation '{}', which does not exist", *name));
        // A pair written twice keeps the later time, and an absent duration stores the figure's
        // defaultMix.
        data.SetMix(from, to, mix.Number("duration", data.defaultMix));
    }
}

std::shared_ptr<SkeletonData> ReadSkeleton(const Node& root, const std::string& file,
                                           const SkeletonFile::LibraryResolver& resolver)
{
    auto data = std::make_shared<SkeletonData>();
    data->file = file;
    Fields fields(root, "a figure file",
                  {"skeleton", "defaultMix", "libraries", "bones", "slots", "skins", "mixes", "animations", "aliases"});
    data->name = fields.RequireText("skeleton");
    data->defaultMix = fields.Number("defaultMix", data->defaultMix);

    ReadBones(fields.Require("bones"), *data);

    const Node* slots = fields.Get("slots");
    if (slots) ReadSlots(*slots, *data);

    // Put in before the skins are read, so that skins[0] is the default skin even when the file
    // names other skins or none.
    data->skins.push_back({"default", {}});
    if (const Node* skins = fields.Get("skins")) ReadSkins(*skins, *data);
    // ReadSkins sizes the skins that the file writes; this covers a default skin that it leaves
    // out.
    data->skins.front().attachments.resize(data->slots.size());
    if (slots) CheckSetupAttachments(*slots, *data);

    std::vector<std::shared_ptr<const SkeletonMotion>> own;
    ReadMotions(fields.Get("animations"), own);
    ReadAliases(fields.Get("aliases"), own);

    // Libraries first, so that a figure's own motion of the same name takes the library's place.
    if (const Node* libraries = fields.Get("libraries")) ReadLibraries(*libraries, resolver, *data);
    for (auto& motion : own) {
        std::string error;
        if (!data->AddMotion(motion, file, &error)) throw FileError{-1, error};
    }

    if (const Node* mixes = fields.Get("mixes")) ReadMixes(*mixes, *data);
    return data;
}

// Runs the reader and turns what it throws into an error text, so the Parse functions report
// failure in their result. A throw skips the assignment, so the value stays as it was built.
template <class T, class Read>
SkeletonFile::Result<T> Guarded(const std::string& file, Read&& read)
{
    SkeletonFile::Result<T> result;
    try {
        result.value = read();
    } catch (const FileError& e) {
        // A line of -1 marks a text that already says where it comes from.
        result.error = e.line < 0 ? e.text : fmt::format("{}:{}: {}", file, e.line, e.text);
    } catch (const std::exception& e) {
        result.error = fmt::format("{}: {}", file, e.what());
    }
    return result;
}

// Binary mode keeps the bytes as written. An empty file gives an empty text and true; the parser
// then refuses it.
bool ReadWholeFile(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

}  // namespace

// The file is not opened here: its name goes into the error texts and into the data.
SkeletonFile::Result<SkeletonData> SkeletonFile::ParseSkeleton(std::string_view text, const std::string& file,
                                                               const LibraryResolver& libraries)
{
    return Guarded<SkeletonData>(file, [&] { return ReadSkeleton(ParseTree(text), file, libraries); });
}

SkeletonFile::Result<AnimationLibrary> SkeletonFile::ParseLibrary(std::string_view text, const std::string& file)
{
    return Guarded<AnimationLibrary>(file, [&] {
        // The tree is a named local because Fields keeps a reference to it; a temporary would be
        // gone once the constructor returned.
        Node root = ParseTree(text);
        auto library = std::make_shared<AnimationLibrary>();
        library->file = file;
        Fields fields(root, "a motion library", {"library", "animations", "aliases"});
        library->name = fields.RequireText("library");
        ReadMotions(fields.Get("animations"), library->motions);
        ReadAliases(fields.Get("aliases"), library->motions);
        return library;
    });
}

// A failure in reading or in parsing is logged here, once; ParseSkeleton hands its error back
// without logging it.
SkeletonFile::Result<SkeletonData> SkeletonFile::LoadSkeleton(const std::string& path, const LibraryResolver& libraries)
{
    std::string text;
    Result<SkeletonData> result;
    if (!ReadWholeFile(path, text))
        result.error = fmt::format("{}: cannot be read", path);
    else
        result = ParseSkeleton(text, path, libraries);
    if (!result) Log::Error("{}", result.error);
    return result;
}

// Follows the same path as LoadSkeleton. The bone and slot names in the motions stay unchecked
// until a figure adds the library.
SkeletonFile::Result<AnimationLibrary> SkeletonFile::LoadLibrary(const std::string& path)
{
    std::string text;
    Result<AnimationLibrary> result;
    if (!ReadWholeFile(path, text))
        result.error = fmt::format("{}: cannot be read", path);
    else
        result = ParseLibrary(text, path);
    if (!result) Log::Error("{}", result.error);
    return result;
}

}  // namespace Engine

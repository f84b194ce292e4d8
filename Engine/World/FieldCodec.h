#pragma once
// Reading field values from the text of a scene file, and copying them when an object is cloned.
// Each field type has a codec; engine areas add codecs for their own types (a sprite, a clip) by
// specialising FieldCodec, or by registering a resource loader, which serves shared_ptr fields.

#include <charconv>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/World/Ref.h"

namespace Engine {

class GameObject;
class Component;
template <class... Args>
class SceneEvent;

// What a codec may ask of the loader.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // The object whose component is being read.
    virtual GameObject& Self() = 0;
    // Runs once every object of the file exists (references are resolved then).
    virtual void Defer(std::function<void()> step) = 0;
    // An object by reference text, relative to `from`: "#id", "#id/Child", "./Child", "../Sibling",
    // "/Root/Child", or "" for none. Null when it names nothing; the loader reports that.
    virtual GameObject* ResolveObject(std::string_view ref, GameObject& from) = 0;
    virtual void Error(std::string message) = 0;
    virtual void Missing(std::string_view kind, std::string_view name) = 0;
};

// Where the copy of each object of a cloned tree went, for references inside the tree.
class CloneMap {
public:
    void Add(const Object* from, Object* to) { map_[from] = to; }
    Object* Find(const Object* from) const
    {
        auto it = map_.find(from);
        return it == map_.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

// Splits a reference like "#panel/Item:Text" into the object part and an optional type name.
std::pair<std::string_view, std::string_view> SplitComponentRef(std::string_view text);
// The component of type `type` (or named `typeName`) on `object`, or null.
Component* FindComponentOn(GameObject& object, std::type_index type, std::string_view typeName);

bool ParseFloat(std::string_view text, float& out);
bool ParseInt(std::string_view text, int& out);
std::vector<std::string_view> SplitWords(std::string_view text);

// Enumerations read from their member names when registered, else from numbers.
template <class E>
struct EnumNames {
    static inline std::vector<std::pair<std::string, E>> names;
};
template <class E>
void RegisterEnum(std::initializer_list<std::pair<const char*, E>> names)
{
    for (auto& [n, v] : names) EnumNames<E>::names.emplace_back(n, v);
}

template <class T, class = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static void Parse(std::string_view t, bool& out, LoadContext& ctx);
    static void Copy(bool& to, const bool& from, const CloneMap&) { to = from; }
};
template <>
struct FieldCodec<int> {
    static void Parse(std::string_view t, int& out, LoadContext& ctx);
    static void Copy(int& to, const int& from, const CloneMap&) { to = from; }
};
template <>
struct FieldCodec<float> {
    static void Parse(std::string_view t, float& out, LoadContext& ctx);
    static void Copy(float& to, const float& from, const CloneMap&) { to = from; }
};
template <>
struct FieldCodec<std::string> {
    static void Parse(std::string_view t, std::string& out, LoadContext&) { out = std::string(t); }
    static void Copy(std::string& to, const std::string& from, const CloneMap&) { to = from; }
};
template <>
struct FieldCodec<Vec2> {
    static void Parse(std::string_view t, Vec2& out, LoadContext& ctx);
    static void Copy(Vec2& to, const Vec2& from, const CloneMap&) { to = from; }
};
template <>
struct FieldCodec<Vec3> {
    static void Parse(std::string_view t, Vec3& out, LoadContext& ctx);
    static void Copy(Vec3& to, const Vec3& from, const CloneMap&) { to = from; }
};
template <>
struct FieldCodec<Color> {
    static void Parse(std::string_view t, Color& out, LoadContext& ctx);
    static void Copy(Color& to, const Color& from, const CloneMap&) { to = from; }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Parse(std::string_view t, E& out, LoadContext& ctx)
    {
        for (auto& [name, value] : EnumNames<E>::names)
            if (name == t) {
                out = value;
                return;
            }
        int n = 0;
        if (ParseInt(t, n))
            out = static_cast<E>(n);
        else
            ctx.Error("unknown value \"" + std::string(t) + "\"");
    }
    static void Copy(E& to, const E& from, const CloneMap&) { to = from; }
};

// References to objects and components: resolved after the whole file is built; in a clone, a
// reference into the cloned tree points to the copy.
template <class U>
struct FieldCodec<Ref<U>> {
    static void Parse(std::string_view t, Ref<U>& out, LoadContext& ctx)
    {
        if (t.empty()) {
            out.Reset();
            return;
        }
        GameObject* from = &ctx.Self();
        std::string text(t);
        ctx.Defer([&out, from, text, &ctx] {
            auto [objectPart, typePart] = SplitComponentRef(text);
            GameObject* target = ctx.ResolveObject(objectPart, *from);
            if (!target) return;  // reported by the loader
            if constexpr (std::is_same_v<U, GameObject>) {
                out = Ref<U>(target);
            } else {
                auto* c = dynamic_cast<U*>(FindComponentOn(*target, typeid(U), typePart));
                if (!c)
                    ctx.Error("\"" + text + "\" has no component of the type this field needs");
                else
                    out = Ref<U>(c);
            }
        });
    }
    static void Copy(Ref<U>& to, const Ref<U>& from, const CloneMap& map)
    {
        if (auto* mapped = dynamic_cast<U*>(map.Find(from.Get())))
            to = Ref<U>(mapped);
        else
            to = from;
    }
};

// Lists: words separated by blanks, or by '|' when the items themselves hold blanks.
template <class T>
struct FieldCodec<std::vector<T>> {
    static void Parse(std::string_view t, std::vector<T>& out, LoadContext& ctx)
    {
        out.clear();
        std::vector<std::string_view> items;
        if (t.find('|') != std::string_view::npos) {
            std::size_t start = 0;
            for (;;) {
                auto bar = t.find('|', start);
                auto item = t.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
                while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
                while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
                items.push_back(item);
                if (bar == std::string_view::npos) break;
                start = bar + 1;
            }
        } else {
            items = SplitWords(t);
        }
        // Elements must not move once parsed: deferred references hold their address.
        out.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) FieldCodec<T>::Parse(items[i], out[i], ctx);
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CloneMap& map)
    {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) FieldCodec<T>::Copy(to[i], from[i], map);
    }
};

// Shared resources (a template, a sprite, a clip) by their resource path.
namespace detail {
std::shared_ptr<void> LoadResourceErased(const std::type_info& type, std::string_view path, LoadContext* ctx);
}
template <class R>
struct FieldCodec<std::shared_ptr<R>> {
    static void Parse(std::string_view t, std::shared_ptr<R>& out, LoadContext& ctx)
    {
        if (t.empty()) {
            out.reset();
            return;
        }
        out = std::static_pointer_cast<R>(detail::LoadResourceErased(typeid(R), t, &ctx));
    }
    static void Copy(std::shared_ptr<R>& to, const std::shared_ptr<R>& from, const CloneMap&) { to = from; }
};

}  // namespace Engine

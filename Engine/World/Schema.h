#pragma once
// How a component tells the scene loader about itself: its fields, which a scene file may set,
// and its operations, which interface events in a scene file may be bound to. A component names
// them once, in `static void Reflect(Engine::Schema<Self>& s)`:
//
//     s.Field("height", &Self::height).Field("animator", &Self::animator).Method("Joy", &Self::Joy);
//
// The fields of a base component are those of its own Reflect; the loader looks there too.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/FieldCodec.h"

namespace Engine {

struct FieldInfo {
    std::string name;
    std::function<void(Component&, std::string_view, LoadContext&)> parse;
    std::function<void(Component& to, const Component& from, const CloneMap&)> copy;
};

// A bindable operation with no argument or with one of a plain type.
struct MethodInfo {
    std::string name;
    std::type_index argument = typeid(void);
    std::function<void(Component&)> call;
    std::function<void(Component&, const void*)> callWith;  // the argument's address
    // Parses a literal argument from a binding ("SetActive(false)") into a call without one.
    std::function<std::function<void(Component&)>(std::string_view, LoadContext&)> bindLiteral;
};

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::type_index baseType = typeid(void);
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract bases
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const ComponentType* Base() const;
    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
    // Whether `derived` is this type or derives from it.
    bool IsBaseOf(std::type_index derived) const;
};

namespace ComponentRegistry {
ComponentType& Add(std::string name, std::type_index type, std::type_index base);
const ComponentType* Find(std::string_view name);
const ComponentType* Find(std::type_index type);
std::vector<const ComponentType*> All();
}  // namespace ComponentRegistry

template <class T>
class Schema {
public:
    explicit Schema(ComponentType& type) : type_(type) {}

    template <class M>
    Schema& Field(const char* name, M T::*member)
    {
        FieldInfo f;
        f.name = name;
        f.parse = [member](Component& c, std::string_view text, LoadContext& ctx) {
            FieldCodec<M>::Parse(text, static_cast<T&>(c).*member, ctx);
        };
        f.copy = [member](Component& to, const Component& from, const CloneMap& map) {
            FieldCodec<M>::Copy(static_cast<T&>(to).*member, static_cast<const T&>(from).*member, map);
        };
        type_.fields.push_back(std::move(f));
        return *this;
    }

    Schema& Method(const char* name, void (T::*method)())
    {
        MethodInfo m;
        m.name = name;
        m.call = [method](Component& c) { (static_cast<T&>(c).*method)(); };
        type_.methods.push_back(std::move(m));
        return *this;
    }

    template <class A>
    Schema& Method(const char* name, void (T::*method)(A))
    {
        using Plain = std::remove_cvref_t<A>;
        MethodInfo m;
        m.name = name;
        m.argument = typeid(Plain);
        m.callWith = [method](Component& c, const void* arg) {
            (static_cast<T&>(c).*method)(*static_cast<const Plain*>(arg));
        };
        m.bindLiteral = [method](std::string_view text, LoadContext& ctx) -> std::function<void(Component&)> {
            auto value = std::make_shared<Plain>();
            FieldCodec<Plain>::Parse(text, *value, ctx);
            return [method, value](Component& c) { (static_cast<T&>(c).*method)(*value); };
        };
        type_.methods.push_back(std::move(m));
        return *this;
    }

private:
    ComponentType& type_;
};

namespace detail {
template <class T>
concept HasReflect = requires(Schema<T>& s)
{
    T::Reflect(s);
};

template <class T>
struct Registrar {
    Registrar()
    {
        ComponentType& type = ComponentRegistry::Add(T::StaticTypeName(), typeid(T), typeid(typename T::Base));
        if constexpr (!std::is_abstract_v<T>) type.create = [] { return std::make_unique<T>(); };
        // A base's Reflect takes the base's schema and so is not found here: its fields are
        // reached through the base's own entry.
        if constexpr (HasReflect<T>) {
            Schema<T> schema(type);
            T::Reflect(schema);
        }
    }
};
}  // namespace detail

}  // namespace Engine

#define ENGINE_REGISTER_COMPONENT(Type) \
    static const ::Engine::detail::Registrar<Type> engineRegistrar_##Type {}

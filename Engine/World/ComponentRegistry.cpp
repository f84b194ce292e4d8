/*
 * Keeps the registered component types in two indexes, by name and by C++ type, and answers
 * lookups on them. A base is stored as a type id and looked up at each step, so it may be
 * registered after the types derived from it. Field and method searches climb these links until a
 * base is not registered.
 */
#include <map>

#include "Engine/World/Schema.h"

namespace Engine {
namespace {
// byName owns the entries; byType only points at them.
struct Registry {
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
    std::map<std::type_index, ComponentType*> byType;
};
Registry& R()
{
    // Built on first use, so static initialisers in other source files can register types whatever
    // order they run in.
    static Registry registry;
    return registry;
}
}  // namespace

const ComponentType* ComponentType::Base() const
{
    return ComponentRegistry::Find(baseType);
}

const FieldInfo* ComponentType::FindField(std::string_view field) const
{
    // The nearest type wins: a field that a derived type names again hides the base's.
    for (const ComponentType* t = this; t; t = t->Base())
        for (auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const MethodInfo* ComponentType::FindMethod(std::string_view method) const
{
    for (const ComponentType* t = this; t; t = t->Base())
        for (auto& m : t->methods)
            if (m.name == method) return &m;
    return nullptr;
}

bool ComponentType::IsBaseOf(std::type_index derived) const
{
    // A type counts as its own base.
    for (const ComponentType* at = ComponentRegistry::Find(derived); at; at = at->Base())
        if (at == this) return true;
    return false;
}

namespace ComponentRegistry {
ComponentType& Add(std::string name, std::type_index type, std::type_index base)
{
    auto entry = std::make_unique<ComponentType>();
    entry->name = name;
    entry->type = type;
    entry->baseType = base;
    ComponentType& ref = *entry;
    R().byType[type] = &ref;
    R().byName[std::move(name)] = std::move(entry);
    return ref;
}

const ComponentType* Find(std::string_view name)
{
    auto it = R().byName.find(name);
    return it == R().byName.end() ? nullptr : it->second.get();
}

const ComponentType* Find(std::type_index type)
{
    auto it = R().byType.find(type);
    return it == R().byType.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> All()
{
    std::vector<const ComponentType*> out;
    for (auto& [name, t] : R().byName) out.push_back(t.get());
    return out;
}
}  // namespace ComponentRegistry
}  // namespace Engine

#pragma once
// A library opened when it is first needed rather than linked, and its functions found by name:
// for libraries that a run may never need, whose mapping (and that of what they bring) would cost
// memory from the start.

#include "Engine/Core/Log.h"

#include <dlfcn.h>

namespace Engine {

// Null, with the reason logged, when the library cannot be opened. It stays open for the rest of
// the run: what it made may outlive any one use.
inline void* OpenSharedLibrary(const char* file, const char* what)
{
    void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!library) Log::Error("The {} cannot be opened: {}", what, dlerror());
    return library;
}

template <typename Function>
bool FindFunction(void* library, const char* name, Function*& function, const char* what)
{
    function = reinterpret_cast<Function*>(dlsym(library, name));
    if (!function) Log::Error("The {} has no {}", what, name);
    return function != nullptr;
}

// Opens a library once for the run and finds the functions of a table of them: `bind(table, find)`
// calls `find(name, table.member)` for each and says whether all were found. Null, with the reason
// logged, when the library or one of its functions is missing.
template <typename Table, typename Bind>
Table* OpenFunctionTable(const char* file, const char* what, Bind bind)
{
    void* library = OpenSharedLibrary(file, what);
    if (!library) return nullptr;
    static Table table;
    auto find = [library, what](const char* name, auto*& function) {
        return FindFunction(library, name, function, what);
    };
    return bind(table, find) ? &table : nullptr;
}

}  // namespace Engine

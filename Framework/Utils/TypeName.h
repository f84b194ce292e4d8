#pragma once
// Readable names of C++ types for log lines: the full name ("Qel::NextFrameCall") and the name
// without its namespaces ("NextFrameCall"), as the framework's messages print them.

#include <string>
#include <string_view>
#include <typeinfo>

namespace Qel::Utility {

std::string Demangle(const char* mangled);
// The name with every enclosing namespace or class removed; template arguments are kept.
std::string WithoutNamespace(std::string_view fullName);

template <class T>
std::string FullTypeName()
{
    return Demangle(typeid(T).name());
}
template <class T>
std::string ShortTypeName()
{
    return WithoutNamespace(FullTypeName<T>());
}

}  // namespace Qel::Utility

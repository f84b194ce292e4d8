/*
 * Turns mangled type names into readable ones and strips their enclosing scopes.
 */
#include "Framework/Utils/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Qel::Utility {

std::string Demangle(const char* mangled)
{
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free; if it fails, the mangled name is
    // the answer.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

std::string WithoutNamespace(std::string_view fullName)
{
    // Only separators outside template arguments count: "Qel::Box<Engine::Vec2>" is "Box<Engine::Vec2>".
    int depth = 0;
    // Ends just behind the last separator at depth 0: for "Qel::Utility::Foo" it goes from 0 to 5
    // to 14.
    std::size_t start = 0;
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        char c = fullName[i];
        if (c == '<' || c == '(')
            ++depth;
        else if (c == '>' || c == ')')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':')
            start = i + 2;
    }
    return std::string(fullName.substr(start));
}

}  // namespace Qel::Utility

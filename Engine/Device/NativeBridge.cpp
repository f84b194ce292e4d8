/*
 * Keeps a table of plug-in classes by name and sends each static call to the one registered. The
 * templates in the header pack their arguments into a list and end in CallStaticArgs, which does
 * the lookup. Describe is separate from that path and turns a value into text.
 */
#include "Engine/Device/NativeBridge.h"

#include <fmt/format.h>

#include <map>

#include "Engine/Device/NativeProxy.h"

namespace Engine {
namespace {

// Built at first use, so a registration made while other static objects are being set up still
// finds a live table.
std::map<std::string, std::shared_ptr<NativeClass>, std::less<>>& Classes()
{
    static std::map<std::string, std::shared_ptr<NativeClass>, std::less<>> classes;
    return classes;
}

}  // namespace

std::string Describe(const NativeValue& value)
{
    // One overload per kind in NativeValue. The suffixes keep kinds apart that would print alike:
    // an int 20 gives 20, a 64-bit one 20L. Quotes inside text are not escaped.
    struct Visitor {
        std::string operator()(std::monostate) const { return "nothing"; }
        std::string operator()(int v) const { return fmt::format("{}", v); }
        std::string operator()(std::int64_t v) const { return fmt::format("{}L", v); }
        std::string operator()(float v) const { return fmt::format("{}f", v); }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(const std::string& v) const { return fmt::format("\"{}\"", v); }
        std::string operator()(const std::vector<std::int64_t>& v) const
        {
            return fmt::format("[{}]", fmt::join(v, ", "));
        }
        std::string operator()(NativeActivity) const { return "activity"; }
        std::string operator()(const std::shared_ptr<NativeProxy>& p) const
        {
            return p ? fmt::format("proxy({})", p->InterfaceName()) : "null";
        }
    };
    return std::visit(Visitor{}, value);
}

// Registering a name again replaces the earlier implementation.
void NativeBridge::Register(std::string className, std::shared_ptr<NativeClass> implementation)
{
    Classes()[std::move(className)] = std::move(implementation);
}

void NativeBridge::Unregister(std::string_view className)
{
    // An unknown name is ignored; the check is needed because erasing the end iterator is
    // undefined.
    if (auto it = Classes().find(className); it != Classes().end()) Classes().erase(it);
}

bool NativeBridge::HasClass(std::string_view className)
{
    return Classes().contains(className);
}

// Device::Shutdown calls this, and a successful Device::Init goes through Shutdown first, so
// classes registered before Init are gone afterwards.
void NativeBridge::Clear()
{
    Classes().clear();
}

NativeValue NativeBridge::CallStaticArgs(std::string_view className, std::string_view method,
                                         std::span<const NativeValue> args)
{
    auto it = Classes().find(className);
    if (it == Classes().end()) throw NativeError(fmt::format("no such class: {}", className));
    // Held by a copy, so that a plug-in that unregisters itself during the call stays alive.
    std::shared_ptr<NativeClass> implementation = it->second;
    // `args` only views the caller's list, so an implementation that needs the values later must
    // copy them. What it throws reaches the caller unchanged.
    return implementation->CallStatic(method, args);
}

}  // namespace Engine

#pragma once
// Calls into the platform's plug-in classes by class and method name, the way a game calls
// static methods of a Java class on a phone. A class is an implementation registered under its
// full name; the desktop registers none, so every call there fails with NativeError, which the
// caller catches and logs. Main thread only; plug-ins answer proxies on whatever thread they like.

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Device/NativeValue.h"

namespace Engine {

// No such class or method, arguments of the wrong kind, or a plug-in that failed.
class NativeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A plug-in class: its static methods behind one entry point.
class NativeClass {
public:
    virtual ~NativeClass() = default;
    // Throws NativeError for an unknown method or arguments it cannot take.
    virtual NativeValue CallStatic(std::string_view method, std::span<const NativeValue> args) = 0;
};

class NativeBridge {
public:
    static void Register(std::string className, std::shared_ptr<NativeClass> implementation);
    static void Unregister(std::string_view className);
    static bool HasClass(std::string_view className);
    static void Clear();

    // The host activity, for the plug-in methods that take it first.
    static NativeActivity CurrentActivity() { return {}; }

    static NativeValue CallStaticArgs(std::string_view className, std::string_view method,
                                      std::span<const NativeValue> args);

    template <class... A>
    static NativeValue CallStatic(std::string_view className, std::string_view method, A&&... args)
    {
        std::vector<NativeValue> list;
        list.reserve(sizeof...(A));
        (list.emplace_back(std::forward<A>(args)), ...);
        return CallStaticArgs(className, method, list);
    }

    // A call whose result is text; an empty result (a void method) reads as empty text.
    template <class... A>
    static std::string CallStaticString(std::string_view className, std::string_view method, A&&... args)
    {
        NativeValue result = CallStatic(className, method, std::forward<A>(args)...);
        if (auto* text = std::get_if<std::string>(&result)) return *text;
        if (std::holds_alternative<std::monostate>(result)) return {};
        throw NativeError(std::string(className) + "." + std::string(method) + " did not return text");
    }
};

}  // namespace Engine

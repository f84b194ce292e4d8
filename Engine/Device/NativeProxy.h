#pragma once
// A listener object handed to a plug-in: the plug-in calls its methods by name, with arguments,
// possibly from a thread of its own. An implementation that reaches the game from Invoke must
// post to the main thread, since Invoke may run anywhere.

#include <span>
#include <string>
#include <string_view>

#include "Engine/Device/NativeValue.h"

namespace Engine {

class NativeProxy {
public:
    // `interfaceName` is the listener interface the plug-in sees, e.g. "com.example.ReviewListener".
    explicit NativeProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}
    virtual ~NativeProxy() = default;
    NativeProxy(const NativeProxy&) = delete;
    NativeProxy& operator=(const NativeProxy&) = delete;

    const std::string& InterfaceName() const { return interfaceName_; }
    virtual void Invoke(std::string_view method, std::span<const NativeValue> args) = 0;

private:
    std::string interfaceName_;
};

}  // namespace Engine

#pragma once
// One argument or result of a plug-in call: the handful of value kinds a plug-in method takes,
// the host activity and listener proxies. Nothing (monostate) is the result of a void method.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

class NativeProxy;

// Stands for the application's host activity, the first argument of some plug-in methods.
struct NativeActivity {
    bool operator==(const NativeActivity&) const = default;
};

using NativeValue = std::variant<std::monostate, int, std::int64_t, float, bool, std::string, std::vector<std::int64_t>,
                                 NativeActivity, std::shared_ptr<NativeProxy>>;

// Text of a value for logs and call records: 20, 20L, 0.5f, true, "text", [1, 2], activity, proxy(name).
std::string Describe(const NativeValue& value);

}  // namespace Engine

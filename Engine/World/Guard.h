#pragma once
// Runs script code so that a failure is logged with its place and the frame goes on. Every
// hook, component step, routine step, tween callback and input event goes through here.

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

// Logs the exception being handled (call from a catch block) as "context: type - message".
void LogCurrentException(std::string_view context);

template <class F>
bool Guarded(std::string_view context, F&& f) noexcept
{
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        LogCurrentException(context);
        return false;
    }
}

// The same for a context that costs something to say (an object's path): `describe` is called
// only when `f` fails, so the steps run every frame build no text.
template <class Describe, class F>
requires std::is_invocable_r_v<std::string, Describe>
bool Guarded(Describe&& describe, F&& f) noexcept
{
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        LogCurrentException(describe());
        return false;
    }
}

}  // namespace Engine

#pragma once
// Runs script code so that a failure is logged with its place and the frame goes on. Every
// hook, component step, routine step, tween callback and input event goes through here.

#include <exception>
#include <string_view>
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

}  // namespace Engine

#pragma once
// The engine's log. Every message goes to standard error and to each installed sink (the
// playtest trace, the developer menu). Warnings and worse are counted, so a test can tell
// whether a run stayed clean.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

void Write(LogLevel level, std::string_view text);
// Installs a sink and returns a token for RemoveSink.
int AddSink(Sink sink);
void RemoveSink(int token);
// Information lines go to standard error only when this is on (off in tests and playtests).
void SetEchoInfo(bool echo);
void SetEcho(bool echo);
// How many warnings, errors and exceptions were written since start or the last reset.
int ProblemCount();
void ResetProblemCount();

template <class... A>
void Info(fmt::format_string<A...> f, A&&... a)
{
    Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warning(fmt::format_string<A...> f, A&&... a)
{
    Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a)
{
    Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Exception(fmt::format_string<A...> f, A&&... a)
{
    Write(LogLevel::Exception, fmt::format(f, std::forward<A>(a)...));
}

}  // namespace Log
}  // namespace Engine

/*
 * Sends each message to standard error and to the installed sinks, and counts those above Info.
 * One state, made on first use, holds the sinks, switches and counter, and its mutex guards every
 * access to them.
 */
#include "Engine/Core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine::Log {
namespace {

struct State {
    std::mutex mutex;
    std::vector<std::pair<int, Sink>> sinks;
    int nextToken = 1;
    int problems = 0;
    bool echoInfo = true;
    bool echo = true;
};

State& GetState()
{
    static State state;
    return state;
}

const char* LevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
    }
    return "?";
}

}  // namespace

void Write(LogLevel level, std::string_view text)
{
    State& s = GetState();
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        // Counted before the echo switches are looked at, so silencing the output does not hide a
        // problem from ProblemCount.
        if (level != LogLevel::Info) ++s.problems;
        // With echo off no level reaches standard error; with echoInfo off only Info is held back.
        // The length is passed because a string_view need not end in a null.
        if (s.echo && (level != LogLevel::Info || s.echoInfo))
            std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
        sinks.reserve(s.sinks.size());
        for (auto& [token, sink] : s.sinks) sinks.push_back(sink);
    }
    // Sinks run outside the lock so that one may log again.
    for (auto& sink : sinks) sink(level, text);
}

int AddSink(Sink sink)
{
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    // Tokens start at 1 and count up, so removing one that is already gone does nothing.
    s.sinks.emplace_back(s.nextToken, std::move(sink));
    return s.nextToken++;
}

void RemoveSink(int token)
{
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [token](auto& entry) { return entry.first == token; });
}

void SetEchoInfo(bool echo)
{
    std::lock_guard lock(GetState().mutex);
    GetState().echoInfo = echo;
}

void SetEcho(bool echo)
{
    std::lock_guard lock(GetState().mutex);
    GetState().echo = echo;
}

int ProblemCount()
{
    std::lock_guard lock(GetState().mutex);
    return GetState().problems;
}

void ResetProblemCount()
{
    std::lock_guard lock(GetState().mutex);
    GetState().problems = 0;
}

}  // namespace Engine::Log

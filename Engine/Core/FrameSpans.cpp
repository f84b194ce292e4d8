/*
 * Keeps a process-wide flag and a list of named times; Add finds a name by linear search, and
 * nothing here locks.
 */
#include "Engine/Core/FrameSpans.h"

#include <algorithm>

namespace Engine::FrameSpans {
namespace {

struct State {
    bool enabled = false;
    std::vector<std::pair<std::string, double>> spans;
};

State& S()
{
    static State state;
    return state;
}

}  // namespace

void Enable(bool on)
{
    S().enabled = on;
    // Switching either way drops what was gathered.
    S().spans.clear();
}

bool Enabled()
{
    return S().enabled;
}

void Clear()
{
    S().spans.clear();
}

// Does not test the flag itself; Scope does that before it reads the clock.
void Add(std::string_view name, double ms)
{
    auto& spans = S().spans;
    auto found = std::find_if(spans.begin(), spans.end(), [&](const auto& s) { return s.first == name; });
    if (found != spans.end())
        found->second += ms;
    else
        spans.emplace_back(std::string(name), ms);
}

const std::vector<std::pair<std::string, double>>& Current()
{
    return S().spans;
}

}  // namespace Engine::FrameSpans

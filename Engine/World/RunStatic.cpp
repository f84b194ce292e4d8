/*
 * Keeps two process-wide lists, live events and registered resets, and walks both when a run ends:
 * events are cleared first, then the resets run in token order, each through Guarded.
 */
#include "Engine/World/RunStatic.h"

#include <atomic>
#include <map>
#include <vector>

#include "Engine/World/Event.h"
#include "Engine/World/Guard.h"

namespace Engine {
namespace {
// Held inside a function so that the map exists as soon as a static object in another source file
// registers during its own construction.
std::map<int, std::function<void()>>& Resets()
{
    static std::map<int, std::function<void()>> resets;
    return resets;
}
int nextReset = 1;

std::vector<detail::EventBase*>& Events()
{
    static std::vector<detail::EventBase*> events;
    return events;
}
std::atomic<std::uint64_t> nextListener{1};
}  // namespace

namespace RunStatics {
int Register(std::function<void()> reset)
{
    Resets().emplace(nextReset, std::move(reset));
    return nextReset++;
}
void Unregister(int token)
{
    Resets().erase(token);
}
void ResetAll()
{
    for (auto* e : Events()) e->Clear();
    for (auto& [token, reset] : Resets()) Guarded("RunStatic", reset);
}
}  // namespace RunStatics

namespace detail {
EventBase::EventBase()
{
    Events().push_back(this);
}
EventBase::~EventBase()
{
    std::erase(Events(), this);
}
std::uint64_t NextListenerId()
{
    return nextListener++;
}
}  // namespace detail

}  // namespace Engine

/*
 * Collects hooks in one shared list and runs those of the requested moment.
 */
#include "Engine/World/Startup.h"

#include <vector>

#include "Engine/Core/FrameSpans.h"
#include "Engine/World/Guard.h"

namespace Engine::Startup {
namespace {
struct Hook {
    When when;
    const char* name;
    void (*run)();
};
std::vector<Hook>& Hooks()
{
    // Built on first use, so static initialisers in other files can register whatever their order.
    static std::vector<Hook> hooks;
    return hooks;
}
}  // namespace

void Register(When when, const char* name, void (*hook)())
{
    Hooks().push_back({when, name, hook});
}

void Run(When when)
{
    // A copy, so a hook that registers another cannot invalidate this loop.
    auto hooks = Hooks();
    for (auto& h : hooks) {
        if (h.when != when) continue;
        FrameSpans::Scope span(h.name);
        Guarded(h.name, [&h] {
            try {
                h.run();
            } catch (const SkipHook&) {
            }
        });
    }
}

}  // namespace Engine::Startup

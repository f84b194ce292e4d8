#include "Framework/Scenes/InitializeSceneOffer.h"

namespace Qel {

namespace {
// Filled by static initialisers before main, so it is a function-local to be ready in time.
std::vector<InitializeSceneOffer::Entry>& Registry()
{
    static std::vector<InitializeSceneOffer::Entry> entries;
    return entries;
}
}  // namespace

bool InitializeSceneOffer::Register(Entry entry)
{
    for (auto& e : Registry())
        if (e.typeName == entry.typeName) return true;
    Registry().push_back(std::move(entry));
    return true;
}

const std::vector<InitializeSceneOffer::Entry>& InitializeSceneOffer::Marked()
{
    return Registry();
}

}  // namespace Qel

#include "Framework/DevMenu/HiddenMenuExtensionAttribute.h"

#include <algorithm>

#include "Engine/Core/Log.h"

namespace Qel {

namespace {

// Registrations happen while the program starts, so the list must exist before any of them.
std::vector<HiddenMenuExtensionAttribute::Entry>& Entries()
{
    static std::vector<HiddenMenuExtensionAttribute::Entry> entries;
    return entries;
}

std::size_t ShapeOf(HiddenMenuExtension type)
{
    switch (type) {
    case HiddenMenuExtension::BuildInfo: return 0;
    case HiddenMenuExtension::Utility:
    case HiddenMenuExtension::GUILine: return 1;
    case HiddenMenuExtension::GUIBlock: return 2;
    case HiddenMenuExtension::OnClosed: return 3;
    }
    return 4;
}

}  // namespace

bool HiddenMenuExtensionAttribute::Register(HiddenMenuExtension type, int priority, const char* name,
                                            Operation operation)
{
    if (operation.index() != ShapeOf(type)) {
        Engine::Log::Error("Hidden menu extension {} does not have the shape of its kind", name);
        return false;
    }
    Entries().push_back({type, priority, name, operation});
    return true;
}

std::vector<HiddenMenuExtensionAttribute::Entry> HiddenMenuExtensionAttribute::Collect(HiddenMenuExtension type)
{
    std::vector<Entry> out;
    for (auto& e : Entries())
        if (e.type == type) out.push_back(e);
    std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.priority > b.priority; });
    return out;
}

}  // namespace Qel

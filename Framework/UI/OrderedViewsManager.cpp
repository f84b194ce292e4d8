#include "Framework/UI/OrderedViewsManager.h"

#include <algorithm>
#include <vector>

#include "Engine/World/RunStatic.h"
#include "Framework/Ads/AdsInterop.h"
#include "Framework/Debug/CatchedException.h"
#include "Framework/UI/IOrderedView.h"

namespace Qel {

namespace {
struct Node {
    IOrderedView* view;
    int order;
    bool visible;
};
struct State {
    std::vector<Node> nodes;
    bool globalVisible = true;
    bool following = false;
};
Engine::RunStatic<State> state;

void Follow()
{
    if (state->following) return;
    state->following = true;
    ADS::Core::AdsInterop::OnFullscreenAdVisibilityChanged() +=
        [](bool advertVisible) { OrderedViewsManager::SetVisibility(!advertVisible); };
}

void Refresh()
{
    State& s = *state;
    int top = s.nodes.empty() ? 0 : std::max_element(s.nodes.begin(), s.nodes.end(), [](auto& a, auto& b) {
                                        return a.order < b.order;
                                    })->order;
    // Copy: a view may add or remove views while it is told.
    std::vector<Node> nodes = s.nodes;
    for (auto& n : nodes) {
        bool visible = s.globalVisible && n.order == top;
        auto it = std::find_if(s.nodes.begin(), s.nodes.end(), [&](auto& m) { return m.view == n.view; });
        if (it == s.nodes.end() || it->visible == visible) continue;
        it->visible = visible;
        try {
            n.view->OnVisibilityChanged(visible);
        } catch (...) {
            CatchedException::LogCurrent("OrderedViews");
        }
    }
}
}  // namespace

void OrderedViewsManager::AddView(IOrderedView* view, int order)
{
    if (!view) return;
    Follow();
    State& s = *state;
    if (order == 0) {
        int top = 0;
        for (auto& n : s.nodes)
            if (n.view != view) top = std::max(top, n.order);
        order = top + 1;
    }
    auto it = std::find_if(s.nodes.begin(), s.nodes.end(), [&](auto& n) { return n.view == view; });
    if (it == s.nodes.end())
        s.nodes.push_back({view, order, false});
    else
        it->order = order;
    Refresh();
}

void OrderedViewsManager::RemoveView(IOrderedView* view)
{
    auto& nodes = state->nodes;
    auto it = std::find_if(nodes.begin(), nodes.end(), [&](auto& n) { return n.view == view; });
    if (it == nodes.end()) return;
    nodes.erase(it);
    Refresh();
}

void OrderedViewsManager::SetVisibility(bool visible)
{
    state->globalVisible = visible;
    Refresh();
}

bool OrderedViewsManager::IsRegistered(const IOrderedView* view)
{
    for (auto& n : state->nodes)
        if (n.view == view) return true;
    return false;
}

}  // namespace Qel

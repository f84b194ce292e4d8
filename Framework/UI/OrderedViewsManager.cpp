/*
 * Keeps the registered views in a list sorted by order and calls OnVisibilityChanged on those
 * whose visibility has to change. AddView and RemoveView edit the list, then Refresh compares what
 * each node was last told with what now holds: its order equals the front node's and globalVisible
 * is set. The advert event drives globalVisible through SetVisibility. A callback may re-enter
 * these functions and change the list, so no iterator is reused after one.
 */
#include "Framework/UI/OrderedViewsManager.h"

#include <list>
#include <memory>
#include <typeinfo>

#include "Engine/Core/Log.h"
#include "Engine/World/Object.h"
#include "Engine/World/RunStatic.h"
#include "Framework/AdsCore/AdsInterop.h"
#include "Framework/UI/IOrderedView.h"
#include "Framework/Utils/TypeName.h"
#include "Framework/Utils/Utils.h"

namespace Qel {
namespace {

struct ViewNode {
    IOrderedView* view = nullptr;
    // Set when the view is a scene object, which may be freed without leaving.
    std::shared_ptr<Engine::detail::Anchor> anchor;
    int order = 0;
    // What the view was last told. It starts as hidden, so a new view that belongs on top is told
    // true by the next Refresh.
    bool visible = false;
    // A view that is not an engine object has no anchor and never reads as lost, so it has to call
    // RemoveView before it is freed.
    bool Lost() const { return anchor && !anchor->alive; }
};

// Highest order first; among equal orders the latest added nearest the top.
Engine::RunStatic<std::list<ViewNode>> nodes;
Engine::RunStatic<bool> globalVisible{true};
Engine::RunStatic<bool> followingAdverts{false};

using Iterator = std::list<ViewNode>::iterator;

void WarnLost(const ViewNode& node)
{
    Engine::Log::Warning(
        "Ordered Views: The view with order {} was removed from memory before `this.RemoveView()` was "
        "called.\nPlease check if you forgot to call `this.RemoveView()` in the view's life cycle.",
        node.order);
}

// Tells one view at a time and starts again from the top after each call, since a view may
// open or close others while it is told; the lists are a handful of views long.
void Refresh()
{
    for (;;) {
        auto& list = *nodes;
        if (list.empty()) return;
        // The list is sorted, so the front order is the one allowed to show: with orders 3, 3, 1
        // both views of order 3 are visible and the last is hidden.
        int visibleOrder = list.front().order;
        bool told = false;
        for (auto it = list.begin(); it != list.end();) {
            if (it->Lost()) {
                WarnLost(*it);
                bool wasTop = it == list.begin();
                it = list.erase(it);
                if (wasTop) {
                    told = true;  // the visible order may have changed: start again
                    break;
                }
                // Losing a node below the top leaves visibleOrder valid, so the pass simply goes
                // on.
                continue;
            }
            bool visible = *globalVisible && it->order == visibleOrder;
            if (visible == it->visible) {
                ++it;
                continue;
            }
            // Recorded before the call, so that a Refresh started inside the callback does not
            // tell this view the same thing again.
            it->visible = visible;
            IOrderedView* view = it->view;
            try {
                view->OnVisibilityChanged(visible);
            } catch (...) {
                // A view that throws loses its registration. It is searched for from the beginning
                // because the callback may already have removed its node, which would leave the
                // old iterator dangling.
                Utils::LogException(std::current_exception(), "Ordered View");
                for (auto j = nodes->begin(); j != nodes->end(); ++j)
                    if (j->view == view) {
                        nodes->erase(j);
                        break;
                    }
            }
            told = true;
            break;
        }
        // The loop ends after a full pass in which no view needed telling and the top was not
        // lost.
        if (!told) return;
    }
}

void OnFullscreenAdVisibility(bool advertVisible)
{
    OrderedViewsManager::SetVisibility(!advertVisible);
}

// Joins the advert state's flag; the listener is a free function, so joining again keeps one,
// and the event empties with the run as this manager's state does.
void FollowAdverts()
{
    if (*followingAdverts) return;
    followingAdverts = true;
    ADS::Core::AdsInterop::fullscreenAdVisibilityChanged += &OnFullscreenAdVisibility;
    // Reads the present state as well as subscribing, since an advert may have been on screen
    // before the first view was added.
    globalVisible = !ADS::Core::AdsInterop::IsFullscreenAdVisible();
}

ViewNode MakeNode(IOrderedView* view, int order)
{
    ViewNode node;
    node.view = view;
    node.order = order;
    // Casts across from the interface to the engine object behind it; for any other kind of view
    // the result is null and the anchor stays empty.
    if (auto* object = dynamic_cast<Engine::Object*>(view)) node.anchor = object->Anchor();
    return node;
}

}  // namespace

void OrderedViewsManager::AddView(IOrderedView* view, int order)
{
    if (!view) {
        Engine::Log::Error("Ordered Views: You trying add is NULL");
        return;
    }
    FollowAdverts();
    auto& list = *nodes;
    if (list.empty()) {
        list.push_back(MakeNode(view, order == 0 ? 1 : order));
        Refresh();
        return;
    }
    int topOrder = list.front().order;
    // Order 0 goes one above the current top: with a top of 3 the view gets 4.
    int wanted = order == 0 ? topOrder + 1 : order;
    bool lostTop = false;
    auto remembered = list.end();
    for (auto it = list.begin(); it != list.end();) {
        if (it->Lost()) {
            WarnLost(*it);
            if (it == list.begin()) lostTop = true;
            it = list.erase(it);
            continue;
        }
        if (it->view == view) {
            // A view already at the top order that asks for 0 again stays where it is instead of
            // climbing at each call.
            bool keeps = it->order == wanted || (order == 0 && it->order == topOrder);
            if (keeps) {
                if (lostTop) Refresh();
                return;
            }
            bool wasTop = it == list.begin();
            list.erase(it);
            if (wasTop || lostTop) Refresh();
            // Starts over because erasing the node may have changed the top order. For example, a
            // view at 3 above one at 1 that asks for 2 is erased, Refresh reveals the view at 1,
            // and the second call inserts at 2 and hides it again.
            AddView(view, order);
            return;
        }
        // Marks the first node whose order is not above the wanted one, which puts a newcomer
        // ahead of its equals: wanting 3 among 5, 3, 3, 1 lands just after the 5. The marked node
        // is not lost, so the rest of the sweep does not erase it and the iterator stays valid.
        if (remembered == list.end() && it->order <= wanted) remembered = it;
        ++it;
    }
    auto added = list.insert(remembered, MakeNode(view, wanted));
    if (added == list.begin()) {
        Refresh();
        return;
    }
    // From here on the new view has a strictly higher order ahead of it and has to be hidden.
    if (lostTop) Refresh();
    try {
        const auto& top = list.front();
        Engine::Log::Info(
            "Ordered Views: You added new View with low order and call hide.\nYour order: {} < top order: {} of {}",
            wanted, top.order, Utility::Demangle(typeid(*top.view).name()));
    } catch (...) {
        Utils::LogException(std::current_exception(), "");
    }
    try {
        // Told directly, because its node already counts as hidden and Refresh would find nothing
        // to change.
        view->OnVisibilityChanged(false);
    } catch (...) {
        Utils::LogException(std::current_exception(), "Ordered View");
        for (auto it = nodes->begin(); it != nodes->end(); ++it)
            if (it->view == view) {
                nodes->erase(it);
                break;
            }
    }
}

void OrderedViewsManager::RemoveView(IOrderedView* view)
{
    if (!view) {
        Engine::Log::Error("Ordered Views: You trying remove is NULL view");
        return;
    }
    auto& list = *nodes;
    bool topRemoved = false;
    for (auto it = list.begin(); it != list.end();) {
        // The view's own node first: a view leaving from its destruction already reads as gone.
        bool own = it->view == view;
        if (own || it->Lost()) {
            if (!own) WarnLost(*it);
            if (it == list.begin()) topRemoved = true;
            it = list.erase(it);
            continue;
        }
        ++it;
    }
    // Taking out a lower node cannot change the highest order, so only the loss of the front node
    // calls for a refresh.
    if (topRemoved) Refresh();
}

void OrderedViewsManager::SetVisibility(bool visible)
{
    if (*globalVisible == visible) return;
    globalVisible = visible;
    Refresh();
}

bool OrderedViewsManager::IsVisibilityAny()
{
    return *globalVisible && !nodes->empty();
}

int OrderedViewsManager::GetNextOrder()
{
    return nodes->empty() ? 1 : nodes->front().order + 1;
}

std::size_t OrderedViewsManager::ViewCount()
{
    // Counts lost views that have not been swept out yet, which IsRegistered and OrderOf leave
    // out.
    return nodes->size();
}

bool OrderedViewsManager::IsRegistered(const IOrderedView* view)
{
    for (auto& node : *nodes)
        if (node.view == view && !node.Lost()) return true;
    return false;
}

int OrderedViewsManager::OrderOf(const IOrderedView* view)
{
    for (auto& node : *nodes)
        if (node.view == view && !node.Lost()) return node.order;
    return -1;
}

}  // namespace Qel

#pragma once
// Decides which overlay views may be seen: views register with an order, only those of the
// highest registered order are visible, everything below is hidden, and all are hidden while a
// full-screen advert is on screen. A newly opened view thus hides what was open before and
// reveals it again when it closes. Order 0 means "above everything". The manager keeps views
// weakly: a scene object that is destroyed without leaving is dropped with a warning.
//
//     OrderedViewsManager::AddView(this, 0);   // on opening
//     OrderedViewsManager::RemoveView(this);   // on closing

#include <cstddef>

namespace Qel {

class IOrderedView;

class OrderedViewsManager {
public:
    static void AddView(IOrderedView* view, int order);
    // The removed view is not told anything; the next lower order becomes visible.
    static void RemoveView(IOrderedView* view);
    // False while a full-screen advert is visible; a change refreshes every view. The manager
    // follows the advert state's full-screen flag by itself from the first view on.
    static void SetVisibility(bool visible);
    static bool IsVisibilityAny();
    static int GetNextOrder();

    // For tests and the developer menu: how many views are registered, and a view's order (-1
    // when it is not registered).
    static std::size_t ViewCount();
    static int OrderOf(const IOrderedView* view);
    // Orders may be negative (the banner's is the lowest), so this is the test of membership.
    static bool IsRegistered(const IOrderedView* view);
};

}  // namespace Qel

#pragma once
// Decides which overlay views may be seen: only the views of the highest registered order, and
// none while a full-screen advert is on screen. A view opened above hides what was open and
// reveals it again when it closes.

namespace Qel {

class IOrderedView;

class OrderedViewsManager {
public:
    // Registers the view or changes its order; order 0 means above everything registered.
    static void AddView(IOrderedView* view, int order);
    // The removed view is told nothing; the next order down becomes visible.
    static void RemoveView(IOrderedView* view);
    static void SetVisibility(bool visible);
    static bool IsRegistered(const IOrderedView* view);
};

}  // namespace Qel

#pragma once
// An overlay view that the ordered views show or hide: only the views of the highest registered
// order are visible, and none while a full-screen advert is on screen.

namespace Qel {

class IOrderedView {
public:
    virtual ~IOrderedView() = default;
    virtual void OnVisibilityChanged(bool visible) = 0;
};

}  // namespace Qel

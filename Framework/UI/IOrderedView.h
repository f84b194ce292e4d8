#pragma once
// An overlay view that the ordered views manager shows and hides: the warning panel, dialogue
// panels, banners and scene objects marked as ordered views. It is told each change of its
// visibility.

namespace Qel {

class IOrderedView {
public:
    virtual ~IOrderedView() = default;
    virtual void OnVisibilityChanged(bool visible) = 0;
};

}  // namespace Qel

#pragma once
// What listens to the service fade: told when the screen begins to get dark (a fade towards a
// cover has started) and when it is fully visible again (a fade to clear has ended). The banner
// lifecycle hides and restores banners with it.

namespace Qel {

class IFadeCallbackReceiver {
public:
    virtual ~IFadeCallbackReceiver() = default;
    virtual void OnScreenBeganToGetDark() = 0;
    virtual void OnScreenBecameFullyVisible() = 0;
    // Receivers that are equal count as one listener: adding an equal one again is ignored and
    // removing takes the equal one away. A banner lifecycle is equal to any of its own class.
    virtual bool Equals(const IFadeCallbackReceiver& other) const { return this == &other; }
};

}  // namespace Qel

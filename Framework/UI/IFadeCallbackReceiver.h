#pragma once
// A listener of the service fade: told when the screen begins to get dark and when it is fully
// visible again, on every scene transition and covered pause.

namespace Qel {

class IFadeCallbackReceiver {
public:
    virtual ~IFadeCallbackReceiver() = default;
    virtual void OnScreenBeganToGetDark() = 0;
    virtual void OnScreenBecameFullyVisible() = 0;
    // Receivers that are equal count as one listener.
    virtual bool Equals(const IFadeCallbackReceiver& other) const { return this == &other; }
};

}  // namespace Qel

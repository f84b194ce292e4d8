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
};

}  // namespace Qel

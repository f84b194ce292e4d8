#pragma once
// The service fade's listeners: the receivers told when the screen begins to get dark and when
// it is fully visible again. The fade raises the two moments; receivers join and leave here.

namespace Qel {

class IFadeCallbackReceiver;

class ServiceFade {
public:
    // Appends `r` unless an equal receiver is listed.
    static void AddReceiver(IFadeCallbackReceiver* r);
    // Removes the first equal receiver.
    static void RemoveReceiver(IFadeCallbackReceiver* r);
    static bool HasReceiver(const IFadeCallbackReceiver* r);

    // Tell every receiver in order; one that throws is logged and stays listed.
    static void OnScreenBeganToGetDark();
    static void OnScreenBecameFullyVisible();
};

}  // namespace Qel

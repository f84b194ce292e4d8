#pragma once
// The store's in-app review. On a phone it runs the review plug-in behind a please-wait panel and
// calls back on the frame after the plug-in answers; a failed review opens the store page instead.
// On the desktop it only names the store link in the log, and calls back at once.

#include "Framework/Events/Delegate.h"

namespace Qel::Services {

class InAppReview {
public:
    static constexpr const char* bridgeClass = "com.qelplugins.review.AppReviewBridge";
    static constexpr const char* listenerInterface = "com.qelplugins.review.AppReviewListener";

    // `callback` may be empty.
    static void Launch(Action callback);
    // The app's store page; a link of one character or less opens nothing.
    static void OpenBrowser();
};

}  // namespace Qel::Services

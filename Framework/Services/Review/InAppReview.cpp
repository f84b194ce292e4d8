/*
 * Runs the store review and calls the caller back after success and failure alike. On a phone a
 * listener goes to the plug-in's bridge, and its answer is posted to a later frame, where the
 * panel is hidden and the callback runs. A failure takes the same path, with the store page posted
 * ahead of it.
 */
#include "Framework/Services/Review/InAppReview.h"

#include <memory>

#include "Engine/Device/Device.h"
#include "Engine/Device/NativeBridge.h"
#include "Engine/Device/NativeProxy.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Services/Links/ExternalLink.h"
#include "Framework/Store/ConstSettings.h"
#include "Framework/Timing/NextFrameCall.h"
#include "Framework/UI/WarningPanel.h"

namespace Qel::Services {

namespace {

using Utility::QelDebugExtensions;

// The listener the review plug-in answers, perhaps from its own thread: it only posts.
class InAppReviewAndroid final : public Engine::NativeProxy, public std::enable_shared_from_this<InAppReviewAndroid> {
public:
    explicit InAppReviewAndroid(Action callback_)
        : NativeProxy(InAppReview::listenerInterface), callback(std::move(callback_))
    {
    }

    void launch()
    {
        // Shown before the bridge call, so that an answer arriving during that call already finds
        // the panel to hide.
        progressPanel = WarningPanel::ShowPleaseWait(true, true);
        try {
            Engine::NativeBridge::CallStatic(InAppReview::bridgeClass, "launch",
                                             std::static_pointer_cast<Engine::NativeProxy>(shared_from_this()));
        } catch (...) {
            QelDebugExtensions::Exception(QelDebug::SceneLoader, "Launch In-App review failed",
                                          std::current_exception());
            // A call that throws is handled like a failed answer, so the panel still closes and
            // the callback still runs.
            onFailed();
        }
    }

    void Invoke(std::string_view method, std::span<const Engine::NativeValue>) override
    {
        // Other method names are ignored, and the arguments are not read.
        if (method == "onComplete") onComplete();
        if (method == "onFailed") onFailed();
    }

private:
    void onComplete()
    {
        // The posted call owns the listener, so the callback and the panel reference last until
        // that frame even if nothing else holds it.
        auto self = shared_from_this();
        NextFrameCall::Add([self] {
            if (auto* panel = self->progressPanel.Get()) panel->HideMessage();
            if (self->callback) self->callback();
        });
    }
    void onFailed()
    {
        // Posted rather than called, as this may be the plug-in's thread.
        NextFrameCall::Add(&InAppReview::OpenBrowser);
        onComplete();
    }

    Action callback;
    // The panel may be gone already: a tap on the veil closes it.
    Engine::Ref<WarningPanel> progressPanel;
};

}  // namespace

void InAppReview::Launch(Action callback)
{
    if (!Engine::Device::IsMobile()) {
        OpenBrowser();
        if (callback) callback();
        return;
    }
    // This pointer ends with the statement; afterwards the listener lives through the copies
    // shared during launch.
    std::make_shared<InAppReviewAndroid>(std::move(callback))->launch();
}

void InAppReview::OpenBrowser()
{
    std::string url = ConstSettings::GetApplicationMarketURL();
    if (!Engine::Device::IsMobile()) {
        QelDebugExtensions::Warning(QelDebug::SceneLoader, "Open URL: " + url);
        return;
    }
    if (url.size() > 1) ExternalLink::Open(url);
}

}  // namespace Qel::Services

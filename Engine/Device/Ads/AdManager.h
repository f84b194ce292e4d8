#pragma once
// A mediation manager: loads the enabled formats, tells whether one is ready and shows it. Its
// events come on the main thread from a well-behaved service; a test may make them come from
// another thread, so listeners that reach the game should post to the main thread.

#include <memory>
#include <string>

#include "Engine/Device/Ads/AdTypes.h"
#include "Engine/World/Event.h"

namespace Engine {

class BannerView;

class AdManager {
public:
    virtual ~AdManager() = default;

    virtual bool IsReady(AdKind kind) const = 0;
    // Shows a full-screen format; the outcome comes as events (impression or failedToShow, then
    // rewardCompleted for a rewarded advert watched to its end, then closed).
    virtual void Show(AdKind kind) = 0;
    virtual void SetFormatEnabled(AdKind kind, bool enabled) = 0;
    virtual bool IsFormatEnabled(AdKind kind) const = 0;
    // The manager's one banner of that size, made on first request.
    virtual std::shared_ptr<BannerView> GetBannerView(BannerSize size) = 0;
    virtual void EnableReturnAds() = 0;
    // False when the service has no debugger for this manager.
    virtual bool OpenDebugger() = 0;

    Event<const AdImpression&> impression;
    Event<AdKind, const std::string&> failedToShow;
    Event<AdKind> closed;
    Event<> rewardCompleted;
    Event<AdKind> loaded;
    Event<AdKind, const std::string&> failedToLoad;
    Event<AdKind> clicked;
};

}  // namespace Engine

#pragma once
// One banner of a manager: a strip of a given size at one of the screen's edges. It loads by
// itself once made; it is on screen only while switched on and ready.

#include <string>

#include "Engine/Core/Vector.h"
#include "Engine/Device/Ads/AdTypes.h"
#include "Engine/World/Event.h"

namespace Engine {

class BannerView {
public:
    virtual ~BannerView() = default;

    virtual bool IsReady() const = 0;
    virtual BannerPosition Position() const = 0;
    virtual void SetPosition(BannerPosition position) = 0;
    // In screen pixels, origin top left; empty until the banner has loaded.
    virtual Rect PixelRect() const = 0;
    virtual void SetActive(bool on) = 0;
    virtual bool IsActive() const = 0;

    Event<const AdImpression&> impression;
    Event<const std::string&> failed;  // the error's text
    Event<> loaded;
};

}  // namespace Engine

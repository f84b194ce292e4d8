#pragma once
// The advert-mediation service of a device: its global settings and the builder of managers.
// The desktop has none (Device::Ads() is null there), so the game never builds a manager.

#include <memory>

namespace Engine {

class AdsSettings;
class AdManagerBuilder;

class AdsService {
public:
    virtual ~AdsService() = default;
    virtual AdsSettings& Settings() = 0;
    // A builder over the default preset; each call starts from the preset afresh.
    virtual std::unique_ptr<AdManagerBuilder> DefaultPreset() = 0;
    // Whether the service's own banner component is in the current scene.
    virtual bool SceneHasBannerComponent() const = 0;
};

}  // namespace Engine

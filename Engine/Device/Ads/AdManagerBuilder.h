#pragma once
// Builds a mediation manager from a preset of the service's own settings: which formats it
// may serve, how many managers the preset lists, the banner size, and extras for the networks.

#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/Device/Ads/AdTypes.h"

namespace Engine {

class AdManager;

// The service cannot run on this device at all.
class AdsNotSupported : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AdManagerBuilder {
public:
    virtual ~AdManagerBuilder() = default;

    virtual AdFormats DefaultAllowedFormats() const = 0;
    virtual int ManagerCount() const = 0;
    virtual BannerSize PresetBannerSize() const = 0;
    virtual void SetPresetBannerSize(BannerSize size) = 0;
    virtual AdManagerBuilder& WithFormats(AdFormats formats) = 0;
    virtual AdManagerBuilder& WithExtra(const std::string& key, const std::string& value) = 0;
    virtual AdManagerBuilder& ClearExtras() = 0;
    virtual AdManagerBuilder& WithManagerIndex(int index) = 0;
    // Throws AdsNotSupported, or another exception when the service fails to start.
    virtual std::shared_ptr<AdManager> Initialize() = 0;
};

}  // namespace Engine

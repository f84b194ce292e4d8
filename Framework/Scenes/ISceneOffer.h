#pragma once
// The contract of a between-scene offer: something that may step in while the screen is dark
// between two scenes (a dialog in a scene of its own, an advert, a download, a setting that
// depends on the target). The scene loader asks its offers, highest priority first.

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace Qel {

// What an offer did when asked.
enum class OfferReply : std::uint8_t {
    Skipped = 0,      // nothing shown: ask the next offer
    ShownNoAds = 1,   // the offer goes to a scene of its own; the target waits as the suspended scene
    ShowWithAds = 2,  // an advert shows over the dark screen; the target loads once it closes
};

class ISceneOffer {
public:
    virtual ~ISceneOffer() = default;

    // Nothing to offer in this build: never registered.
    virtual bool IsEmpty() = 0;
    // False once the offer no longer wants to be asked: the walk removes it.
    virtual bool IsValid() = 0;
    virtual std::int32_t priority() = 0;
    virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
    // For competing offers: whether it could show now.
    virtual bool CanBeShown(const std::string& current_scene, const std::string& target_scene) = 0;
    // The scenes the offer is bound to; null when it has none.
    virtual const std::set<std::string>* ScenesList() = 0;
    virtual std::optional<std::string> OfferScene() = 0;
    // True for a competing offer, one that shows something on screen.
    virtual bool type() = 0;
};

}  // namespace Qel

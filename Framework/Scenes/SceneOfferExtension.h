#pragma once
// What an offer calls when its dialog or scene is finished: the running transition goes on, or,
// with none running, a new one takes the player to the suspended scene.

namespace Qel {

class ISceneOffer;

namespace SceneOfferExtension {
void CompleteOffer(ISceneOffer& offer);
}

}  // namespace Qel

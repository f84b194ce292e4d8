/*
 * Registers the offer through the framework's macro, with no call from game code.
 */
#include "Game/Scripts/CustomSettings/InterstitialAdsOffer.h"

#include "Framework/Scenes/InitializeSceneOffer.h"

namespace Game {

QEL_INITIALIZE_SCENE_OFFER(InterstitialAdsOffer);

}  // namespace Game

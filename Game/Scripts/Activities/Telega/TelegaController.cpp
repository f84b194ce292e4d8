/*
 * Dresses the cart in the skin the game state names and keeps that number up to date. A tap raises
 * TelegaSkinButtonController::tapOn, ChangeSkin stores and saves the index, and Wear puts it on
 * the skeleton; a cart that starts later reads the stored index through SetSkin.
 */
#include "Game/Scripts/Activities/Telega/TelegaController.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Interface/Button.h"
#include "Engine/World/GameObject.h"
#include "Game/Scripts/Activities/Telega/TelegaSkinButtonController.h"
#include "Game/Scripts/State/MainGameController.h"
#include "Game/Scripts/State/PlayerPrefsSaver.h"

namespace Game {

void TelegaController::Awake()
{
    skeletonAnimator = gameObject().GetComponent<Engine::SkeletonAnimation>();
}

void TelegaController::OnEnable()
{
    ListenWhileEnabled(TelegaSkinButtonController::tapOn, &Self::ChangeSkin);
}

void TelegaController::SetSkin()
{
    auto* state = MainGameController::Instance();
    // Without a game state the cart wears skin 1, "Telega_1".
    Wear(state ? state->indexTelega : 1);
}

void TelegaController::ChangeSkin(int index)
{
    if (auto* state = MainGameController::Instance()) {
        state->indexTelega = index;
        PlayerPrefsSaver::SaveField(PlayerPrefsSaver::indexTelegaKey, index);
    }
    // The skin changes even without a game state, but then the choice is not kept.
    Wear(index);
}

void TelegaController::Wear(int index)
{
    auto* skeleton = skeletonAnimator.Get();
    if (!skeleton || !skeleton->Valid()) return;
    skeleton->SetSkin(SkinName(index));
    // Slots can go on showing the old skin's attachments after a skin change, so they are set up
    // afresh.
    skeleton->SetSlotsToSetupPose();
}

void TelegaController::PunchScale()
{
    auto& object = gameObject();
    // A punch cut off midway leaves an odd scale, so the old tween is killed and the scale put
    // back to 0.5 before the new one starts from it.
    Engine::Tweens::Kill(object);
    object.SetLocalScale({0.5f, 0.5f, 1});
    Engine::Tween::PunchScale(object, {0.01f, 0.01f, 1}, 1, 3, 0).SetEase(Engine::Ease::Linear);
}

void TelegaSkinButtonController::Awake()
{
    button = gameObject().GetComponent<Engine::UI::Button>();
    if (auto* b = button.Get()) b->onClick.AddListener([this] { OnTap(); });
}

void TelegaSkinButtonController::OnDestroy()
{
    if (auto* b = button.Get()) b->onClick.RemoveAllListeners();
}

ENGINE_REGISTER_COMPONENT(TelegaController);
ENGINE_REGISTER_COMPONENT(TelegaSkinButtonController);

}  // namespace Game

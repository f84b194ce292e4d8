#include "Game/Scripts/Examinations/FirstCabinet/SideGameButton.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/World/SceneManager.h"
#include "Framework/Ads/AdsManager.h"
#include "Game/Scripts/CustomSettings/GoToSceneButton.h"
#include "Game/Scripts/CustomSettings/Scenes.h"

namespace Game {

void SideGameButton::Awake()
{
    if (!awake) shownScale = gameObject().LocalScale();
    awake = true;
}

std::string SideGameButton::SceneName() const
{
    auto* button = gameObject().GetComponent<GoToSceneButton>();
    if (!button) return {};
    return button->safeTarget.empty() ? std::string(Game::SceneName(button->target)) : button->safeTarget;
}

bool SideGameButton::IsAvailable() const
{
    auto name = SceneName();
    return !name.empty() && Engine::SceneManager::BuildIndexOf(name) >= 0;
}

void SideGameButton::SetTouchable(bool touchable)
{
    for (auto* collider : gameObject().GetComponents<Engine::Collider2D>()) collider->SetEnabled(touchable);
}

void SideGameButton::Show()
{
    if (!IsAvailable()) return;
    // The side games lie on the floor along the bottom edge, where a phone's banner sits: the
    // banner goes for the rest of the scene, so that nothing the child may pick lies under it.
    Qel::ADS::Core::AdsManager::HideSmallBanner();
    auto& self = gameObject();
    if (!awake) shownScale = self.LocalScale();
    awake = true;
    self.SetActive(true);
    SetTouchable(false);
    Engine::Tweens::Kill(self);
    self.SetLocalScale({0, 0, shownScale.z});
    // A collider switched on while its object is at scale 0 is not hit when it grows, so the
    // touch comes on once the thing has grown.
    Engine::Tween::Scale(self, shownScale, growSeconds).SetEase(Engine::Ease::OutBack).OnComplete([this] {
        SetTouchable(true);
    });
}

void SideGameButton::Hide()
{
    auto& self = gameObject();
    if (!self.ActiveSelf()) return;
    SetTouchable(false);
    Engine::Tweens::Kill(self);
    Engine::Tween::Scale(self, {0, 0, shownScale.z}, growSeconds).OnComplete([this] { gameObject().SetActive(false); });
}

ENGINE_REGISTER_COMPONENT(SideGameButton);

}  // namespace Game

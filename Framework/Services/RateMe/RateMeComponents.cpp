// The rate-me dialog's scene components: stars, rate and close buttons, panel and text.

#include "Engine/Animation/Animator.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/Text.h"
#include "Engine/World/GameObject.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Services/RateMe/CloseButton.h"
#include "Framework/Services/RateMe/PanelScript.h"
#include "Framework/Services/RateMe/RateButtonScript.h"
#include "Framework/Services/RateMe/RateMeModule.h"
#include "Framework/Services/RateMe/StarScript.h"
#include "Framework/Services/RateMe/TextScript.h"
#include "Framework/Timing/DoSmoothInstruction.h"
#include "Framework/UI/OrderedViewsManager.h"

namespace Qel::RateMePlugin {

void StarScript::Awake()
{
    image = gameObject().GetComponent<Engine::UI::Image>();
}

Engine::UI::Image* StarScript::StarImage() const
{
    return image.Get();
}

void StarScript::OnEnable()
{
    // Each time the dialog opens its stars start unlit, whatever was tapped in an earlier showing.
    SetActive(false);
    ListenWhileEnabled(OnStarClicked, &Self::Check);
}

void StarScript::OnPointerDown(Engine::PointerEventData&)
{
    OnStarClicked.Raise(positive, gameObject().Position().x);
}

void StarScript::Check(bool, float x)
{
    // With stars at x 100, 200 and 300, a press on the middle one sends 200: the first two light
    // and the third goes dim. The pressed star passes its own test because the comparison includes
    // equality.
    SetActive(gameObject().Position().x <= x);
}

void StarScript::SetActive(bool lit)
{
    if (auto* picture = image.Get()) picture->color.a = lit ? 1.f : unlitAlpha;
}

// Without ignoreStars the button starts disabled and its animator is off; both wait for
// OnStarClicked. With ignoreStars the button is left as the scene set it.
void RateButtonScript::OnEnable()
{
    if (ignoreStars) return;
    if (auto* b = button.Get()) b->SetInteractable(false);
    ListenWhileEnabled(StarScript::OnStarClicked, &Self::OnStarClicked);
    if (auto* a = animator.Get()) a->SetEnabled(false);
}

void RateButtonScript::OnStarClicked(bool, float)
{
    if (auto* b = button.Get()) b->SetInteractable(true);
    if (auto* a = animator.Get()) a->SetEnabled(true);
}

void RateButtonScript::OnButtonClick()
{
    // Set before the event is raised, because the service reads this flag to choose between a
    // positive and a negative rating.
    if (ignoreStars) RateMeModule::SetPositive(true);
    if (auto* b = button.Get(); b && b->interactable) OnRateClicked.Raise();
}

void CloseButton::OnButtonClick()
{
    // The service adds its listener in EnsureSetUp, so a count of zero means that nobody would
    // react to the event.
    if (OnClose.Count() > 0) {
        OnClose.Raise();
        return;
    }
    SceneLoaderBase::SwitchToScene(SceneLoaderBase::first_scene());
}

void PanelScript::Awake()
{
    background = gameObject().GetComponent<Engine::UI::Image>();
}

void PanelScript::SetAlpha(float alpha)
{
    if (auto* b = background.Get()) b->color.a = alpha;
}

void PanelScript::OnEnable()
{
    // Made transparent before the routine starts, so the background does not flash at its scene
    // alpha.
    SetAlpha(0);
    auto fade = DoSmoothInstruction(0.f, target_alpha, fadeSeconds, {this, &Self::SetAlpha});
    StartRoutine(fade.Run());
    OrderedViewsManager::AddView(this, order);
    RateMeModule::PlaySound(true);
}

void PanelScript::OnDisable()
{
    // Undoes OnEnable: the line is cut off and the view leaves the ordered list, which would
    // otherwise keep a pointer to a disabled panel.
    RateMeModule::PlaySound(false);
    OrderedViewsManager::RemoveView(this);
}

// Hides by scale and leaves the object active, so being covered by another view does not itself
// run OnDisable, which would stop the sound and remove the view.
void PanelScript::OnVisibilityChanged(bool visible)
{
    float s = visible ? 1.f : 0.f;
    gameObject().SetLocalScale({s, s, s});
}

void TextScript::OnEnable()
{
    // The text is read again at each enabling, so a language changed in between is picked up. If
    // no line is found, the text becomes empty.
    if (auto* text = gameObject().GetComponent<Engine::UI::Text>())
        text->text = RateMeModule::GetLocalisedText(localizationKey);
}

ENGINE_REGISTER_COMPONENT(StarScript);
ENGINE_REGISTER_COMPONENT(RateButtonScript);
ENGINE_REGISTER_COMPONENT(CloseButton);
ENGINE_REGISTER_COMPONENT(PanelScript);
ENGINE_REGISTER_COMPONENT(TextScript);

}  // namespace Qel::RateMePlugin

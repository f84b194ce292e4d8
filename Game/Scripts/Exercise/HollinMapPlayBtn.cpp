/*
 * Turns a touch on this object into a static event carrying its equipment type. Awake fetches the
 * collider, which then serves as the gate: the grow tween's completion switches it on, and a touch
 * is refused while it is off. Listening starts before the tween does, so that check is what holds
 * back early touches.
 */
#include "Game/Scripts/Exercise/HollinMapPlayBtn.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/World/FieldCodec.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"

namespace Game {

namespace {
// The registering happens inside this constant's initialiser, at static initialisation; the bool
// merely gives the lambda something to return.
const bool registered = [] {
    using T = FitnnessEquipmentTypes;
    Engine::RegisterEnum<T>({{"CROSSBAR", T::CROSSBAR},
                             {"ROAD", T::ROAD},
                             {"BYKE", T::BYKE},
                             {"RINGS", T::RINGS},
                             {"BALL", T::BALL},
                             {"ROPE", T::ROPE}});
    return true;
}();
}  // namespace

void HollinMapPlayBtn::Reflect(Engine::Schema<HollinMapPlayBtn>& s)
{
    s.Field("type", &Self::type);
}

void HollinMapPlayBtn::Awake()
{
    collider = Engine::Ref<Engine::Collider2D>(GetComponent<Engine::Collider2D>());
}

void HollinMapPlayBtn::OnEnable()
{
    ListenWhileEnabled(Engine::Gestures::touchStart, &Self::OnTouchStart);
    Engine::Tween::Scale(gameObject(), {shownScale, shownScale, shownScale}, growSeconds).OnComplete([this] {
        if (auto* c = collider.Get()) c->SetEnabled(true);
    });
}

void HollinMapPlayBtn::OnTouchStart(const Engine::Gesture& gesture)
{
    auto* c = collider.Get();
    // Touches on other objects arrive here too, so the picked object is compared with this one.
    if (gesture.picked.Get() != &gameObject() || !c || !c->Enabled()) return;
    Qel::AudioController::Play({"btn"}).IgnorePause(true).Start();
    // The event is shared by all buttons; listeners tell them apart by the type alone.
    tapOn.Raise(type);
}

ENGINE_REGISTER_COMPONENT(HollinMapPlayBtn);

}  // namespace Game

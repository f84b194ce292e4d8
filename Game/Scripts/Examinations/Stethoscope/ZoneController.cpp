/*
 * Runs one listening from touch to verdict. The trigger marks the zone as checked, hands the
 * zone's object to the head and loops the body sound; the bar's filled event later stops the sound
 * and raises operationFinished. isChecked closes the zone for good, while collidedItem is set only
 * between those two steps.
 */
#include "Game/Scripts/Examinations/Stethoscope/ZoneController.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/World/FieldCodec.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Examinations/Stethoscope/CircleBarStectoscopeController.h"
#include "Game/Scripts/Examinations/Stethoscope/MovableStethoscope.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

namespace {
// The initialiser runs the registration at start-up, so that fields such as type can be read by
// name.
const bool registered = [] {
    using Z = StethoscopeZones;
    Engine::RegisterEnum<Z>({{"HEART", Z::HEART}, {"LUNGS", Z::LUNGS}, {"STOMACH", Z::STOMACH}, {"HEEL", Z::HEEL}});
    return true;
}();
}  // namespace

void ZoneController::Reflect(Engine::Schema<ZoneController>& s)
{
    s.Field("type", &Self::type).Field("collider", &Self::collider).Field("spriteRenderer", &Self::spriteRenderer);
}

const char* ZoneController::SoundOf(StethoscopeZones zone)
{
    switch (zone) {
    case StethoscopeZones::HEART: return "heart_bit";
    case StethoscopeZones::LUNGS: return "breathing";
    case StethoscopeZones::STOMACH: return "rumbling";
    case StethoscopeZones::HEEL: return "scraping";
    }
    return "";
}

void ZoneController::OnEnable()
{
    ListenWhileEnabled(CircleBarStectoscopeController::filled, &Self::OnFilled);
}

void ZoneController::Activate(bool active)
{
    if (auto* c = collider.Get()) c->SetEnabled(active);
    if (auto* mark = spriteRenderer.Get()) mark->SetEnabled(active);
}

void ZoneController::EnableCollider(bool enable)
{
    // A zone already heard ignores both switching on and switching off here; Activate has no such
    // check.
    if (isChecked) return;
    if (auto* c = collider.Get()) c->SetEnabled(enable);
}

bool ZoneController::Lit() const
{
    auto* c = collider.Get();
    return !isChecked && c && c->Enabled();
}

void ZoneController::OnTriggerEnter2D(Engine::Collider2D& other)
{
    auto& object = other.gameObject();
    if (!object.CompareTag(headTag)) return;
    auto* head = object.GetComponent<MovableStethoscope>();
    // A head already listening at another zone stays there: overlapping zones take it once.
    if (!head || head->Docked() || isChecked) return;
    // Set before the head is told, so a further trigger on this zone stops at the check above.
    isChecked = true;
    if (auto* mark = spriteRenderer.Get()) mark->SetEnabled(false);
    collidedItem = &gameObject();
    head->OnCharacterCollision(gameObject());
    AudioController::PlaySound(SoundOf(type), StreamGroup::FX, 1, true);
}

void ZoneController::OnFilled()
{
    // The filled event is static and reaches every enabled zone; only the one that recorded itself
    // in collidedItem answers.
    if (collidedItem.Get() != &gameObject()) return;
    collidedItem = nullptr;
    // The body sound was started as a loop and would play on without this.
    AudioController::Release(StreamGroup::FX);
    operationFinished.Raise(isTarget, this);
}

ENGINE_REGISTER_COMPONENT(ZoneController);

}  // namespace Game

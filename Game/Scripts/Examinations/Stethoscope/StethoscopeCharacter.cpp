/*
 * Runs the sitting patient: it marks one zone as the target, turns drags over the figure into
 * scrapping events, and eats the remedy that is wanted when its collider touches. Eating is a
 * chain of delayed calls timed by the length Play returns, and its last link calls the remedy's
 * OnCharacterAction, which tells the scene. GoExit stands the figure up and hands over to WalkOut.
 * Since the steps are joined by time alone, a change to one animation's length moves everything
 * that waits on it.
 */
#include "Game/Scripts/Examinations/Stethoscope/StethoscopeCharacter.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Random.h"
#include "Engine/World/Screen.h"
#include "Engine/World/Time.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Game/Scripts/Examinations/Stethoscope/MovableStethoscope.h"
#include "Game/Scripts/Examinations/Stethoscope/MovableStethoscopePill.h"
#include "Game/Scripts/Examinations/Stethoscope/StethoscopeController.h"
#include "Game/Scripts/Examinations/Stethoscope/ZoneController.h"

namespace Game {

using Qel::AudioController;
using Qel::DelayedCallHandler;
using Qel::StreamGroup;

namespace {
// Switches the renderer and not its object, so whatever hangs on that object stays visible. A
// missing renderer is passed over.
void Show(Engine::SpriteRenderer* renderer, bool show)
{
    if (renderer) renderer->SetEnabled(show);
}
}  // namespace

void StethoscopeCharacter::Reflect(Engine::Schema<StethoscopeCharacter>& s)
{
    s.Field("zones", &Self::zones)
        .Field("colliderHint", &Self::colliderHint)
        .Field("scrapingZoneCollider", &Self::scrapingZoneCollider)
        .Field("scrappingZone", &Self::scrappingZone)
        .Field("pillHeartHint", &Self::pillHeartHint)
        .Field("mintPillHint", &Self::mintPillHint)
        .Field("candieHint", &Self::candieHint)
        .Field("charIndex", &Self::charIndex)
        .Field("eatPillAnimationDurationDevider", &Self::eatPillAnimationDurationDevider)
        .Field("offsetY", &Self::offsetY)
        .Method("OnFinish", &Self::OnFinish)
        .Method("GoExit", &Self::GoExit);
}

void StethoscopeCharacter::Awake()
{
    animator = GetComponent<Engine::SkeletonAnimation>();
    // Counting from now holds back the first scratch until scratchInterval has passed.
    lastSrapping = Engine::Time::TimeSinceStart();
}

void StethoscopeCharacter::OnEnable()
{
    ListenWhileEnabled(Engine::Gestures::drag, &Self::OnDrag);
    ListenWhileEnabled(StethoscopeController::tapOnBtnDone, &Self::OnZonesCalled);
    ListenWhileEnabled(MovableStethoscope::onStartMove, &Self::OnZonesCalled);
}

void StethoscopeCharacter::Start()
{
    Play("sit_idel", true);
    if (zones.empty()) return;
    // The number drawn is used as an index: three zones need 0, 1 or 2. An empty list has already
    // returned, leaving the patient without a target.
    if (auto* zone = zones[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(zones.size())))].Get())
        zone->isTarget = true;
}

ZoneController* StethoscopeCharacter::Target() const
{
    // The first marked zone wins; null means that none is marked or that the marked one has gone.
    for (auto& zone : zones)
        if (auto* z = zone.Get(); z && z->isTarget) return z;
    return nullptr;
}

float StethoscopeCharacter::Play(const std::string& name, bool loop)
{
    auto* figure = animator.Get();
    // Without a figure the length is 0 and track keeps its old name, so calls timed by this length
    // get no delay.
    if (!figure) return 0;
    figure->SetAnimation(0, name, loop);
    track = name;
    return figure->Duration(name);
}

void StethoscopeCharacter::ActivateteZones(bool active)
{
    for (auto& zone : zones)
        if (auto* z = zone.Get()) z->Activate(active);
}

void StethoscopeCharacter::EnableZones(bool enable)
{
    for (auto& zone : zones)
        if (auto* z = zone.Get()) z->EnableCollider(enable);
}

void StethoscopeCharacter::ActivatePillCollider(bool active)
{
    if (auto* c = colliderHint.Get()) c->SetEnabled(active);
}

void StethoscopeCharacter::ActivateScrapingZoneCollider(bool active)
{
    if (auto* c = scrapingZoneCollider.Get()) c->SetEnabled(active);
}

void StethoscopeCharacter::ActivateScrapingZoneImage(bool active)
{
    if (auto* mark = scrappingZone.Get()) mark->SetActive(active);
}

void StethoscopeCharacter::ActivateHintHeartPill(bool active)
{
    Show(pillHeartHint.Get(), active);
}

void StethoscopeCharacter::ActivateHintMintPill(bool active)
{
    Show(mintPillHint.Get(), active);
}

void StethoscopeCharacter::ActivateHintCandie(bool active)
{
    Show(candieHint.Get(), active);
}

void StethoscopeCharacter::SetLollipop(int index)
{
    // Attachments are picked by number: index 2 asks for "lollipop_2".
    if (auto* figure = animator.Get()) figure->SetAttachment("lollipop", "lollipop_" + std::to_string(index));
}

void StethoscopeCharacter::OnDrag(const Engine::Gesture& gesture)
{
    if (gesture.picked.Get() != &gameObject()) return;
    float now = Engine::Time::TimeSinceStart();
    // A drag reports again and again, so reports within the interval are dropped. The time is
    // renewed by a counted scratch alone; renewing it at each report would keep a steady rub from
    // ever counting again.
    if (now - lastSrapping <= scratchInterval) return;
    lastSrapping = now;
    scrapping.Raise();
}

void StethoscopeCharacter::OnTriggerEnter2D(Engine::Collider2D& other)
{
    auto& object = other.gameObject();
    const auto& name = object.Name();
    // Remedies are known by their object's name, so renaming one in the scene stops it from being
    // eaten. The stethoscope's head and other colliders are turned away here.
    if (name != "Heart" && name != "Mint" && name != "Candie") return;
    auto* remedy = object.GetComponent<MovableStethoscopePill>();
    // A remedy that is not wanted is neither docked nor locked, so its drop sends it home as
    // usual.
    if (!remedy || !remedy->isTarget) return;
    // Eaten once: the docked remedy has no trigger left to touch again.
    remedy->isTarget = false;
    if (name == "Candie")
        EatCandie(object);
    else
        EatPill(object, name == "Heart" ? pillHeartHint.Get() : mintPillHint.Get());
}

void StethoscopeCharacter::EatPill(Engine::GameObject& object, Engine::SpriteRenderer* hint)
{
    auto* remedy = object.GetComponent<MovableStethoscopePill>();
    // The hint marks the place to dock, with the patient's own object standing in when there is
    // none. Hiding the hint afterwards leaves the remedy in view, as it is the hint's child but
    // has its own renderer.
    remedy->OnCharacterCollision(hint ? hint->gameObject() : gameObject());
    Show(hint, false);
    float duration = Play("sit_eat_pill", false);
    DelayedCallHandler::Invoke(this, {this, [] { AudioController::PlaySound("eating", StreamGroup::FX, 1, false); }},
                               eatingSoundDelay);
    Engine::Ref<Engine::GameObject> eaten(&object);
    // The remedy vanishes part of the way through the bite: a 2 s animation with a divider of 4
    // hides it after 0.5 s.
    DelayedCallHandler::Invoke(this,
                               {this,
                                [eaten] {
                                    if (auto* o = eaten.Get()) o->SetActive(false);
                                }},
                               duration / eatPillAnimationDurationDevider);
    // Held as a Ref because the remedy may be gone by the time the animation is over.
    Engine::Ref<MovableStethoscopePill> pill(remedy);
    DelayedCallHandler::Invoke(this,
                               {this,
                                [this, pill] {
                                    // The joy starts first, so whoever hears that the remedy is
                                    // finished finds the patient already cheering.
                                    JoyRandAnimation();
                                    if (auto* p = pill.Get()) p->OnCharacterAction();
                                }},
                               duration);
}

void StethoscopeCharacter::EatCandie(Engine::GameObject& object)
{
    auto* remedy = object.GetComponent<MovableStethoscopePill>();
    // The figure's own lollipop is set before the animation starts; it takes the place of the
    // remedy, which is switched off at once below.
    SetLollipop(lollipopIndex);
    auto* hint = candieHint.Get();
    remedy->OnCharacterCollision(hint ? hint->gameObject() : gameObject());
    Show(hint, false);
    object.SetActive(false);
    // Looped, as is its sound: the patient goes on licking after the finish is told. One round of
    // the animation sets the delay, and no joy or idle is asked for here.
    float duration = Play("eat_candie", true);
    DelayedCallHandler::Invoke(this, {this, [] { AudioController::PlaySound("eating", StreamGroup::FX, 1, true); }},
                               eatingSoundDelay);
    Engine::Ref<MovableStethoscopePill> pill(remedy);
    DelayedCallHandler::Invoke(this,
                               {this,
                                [pill] {
                                    if (auto* p = pill.Get()) p->OnCharacterAction();
                                }},
                               duration);
}

void StethoscopeCharacter::JoyRandAnimation()
{
    if (!AudioController::IsSoundPlaying("joy", StreamGroup::FX)) AudioController::PlaySound("joy", StreamGroup::FX);
    static constexpr const char* joys[] = {"sit_joy", "sit_joy2", "sit_joy3"};
    std::string joy = joys[Engine::Random::Range(0, 3)];
    // A joy that is already the current track is not started over. Its length is then looked up
    // through track, which names the joy in both cases.
    if (joy != track) Play(joy, false);
    auto* figure = animator.Get();
    float duration = figure ? figure->Duration(track) : 0;
    DelayedCallHandler::Invoke(this, {this, [this] { Play("sit_idel", true); }}, duration);
}

void StethoscopeCharacter::GoExit()
{
    if (auto* figure = animator.Get()) figure->SetAttachment("lollipop", "");
    // Figures face left, so half a turn points this one to the right, the way WalkOut goes.
    gameObject().SetEulerAngles({0, 180, 0});
    AudioController::PlaySound("sits_down", StreamGroup::FX, 0.8f);
    float d = Play("stand_up", false);
    // The first half of standing up is done on the spot, the second while moving. With a 2 s
    // animation the figure waits 1 s, shifts 1 unit right and offsetY down during the next, and
    // then walks. The position is read inside the call, when the shift begins.
    DelayedCallHandler::Invoke(this,
                               {this,
                                [this, d] {
                                    auto at = gameObject().Position();
                                    Engine::Tween::Move(gameObject(), {at.x + 1, at.y - offsetY, 0}, d / 2);
                                    DelayedCallHandler::Invoke(this, {this, [this] { WalkOut(); }}, d / 2);
                                }},
                               d / 2);
}

void StethoscopeCharacter::WalkOut()
{
    auto at = gameObject().Position();
    // The screen's right edge in world units. The path first goes 2 right and 0.6 down, then level
    // to 5 beyond the edge: with the edge at 9 it ends at 14, out of sight.
    float right = Engine::Screen::ScreenToWorld({static_cast<float>(Engine::Screen::Width()), 0}).x;
    Engine::Tween::Path(gameObject(), {at, {at.x + 2, at.y - 0.6f, 0}, {right + 5, at.y - 0.6f, 0}}, walkOutSeconds);
    Play("walk", true);
    // The group is released before the walk's sound starts, because that sound plays in the same
    // group and would otherwise be released with the rest, such as the looped eating.
    AudioController::Release(StreamGroup::FX);
    AudioController::PlaySound("walk_loop", StreamGroup::FX, 1, true);
}

ENGINE_REGISTER_COMPONENT(StethoscopeCharacter);

}  // namespace Game

/*
 * Plays the street cart's reactions to what it touches. React looks the tag up in the contacts
 * table, ends the reaction still running, plays the sound, tells the obstacle if the row says so,
 * and starts the row's routine. A routine plays one set of animations through RideOnce, waits for
 * a track's length and then puts the run loops back. Leaves take a separate path through
 * OnTriggerStay2D and interrupt nothing.
 */
#include "Game/Scripts/Activities/UrgentCall/CartGroupControllerUrgentCall.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Activities/Runner/AObstacleController.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

namespace {
// The puddle's reaction ends a little before the cart's splash has quite settled, the others just
// before the cart's animation ends, so that the run loop takes over without a standstill.
constexpr float puddleTrim = 0.05f;
constexpr float bumpTrim = 0.01f;
}  // namespace

const CartGroupControllerUrgentCall::Contact* CartGroupControllerUrgentCall::Find(std::string_view tag)
{
    for (const auto& c : contacts)
        if (tag == c.tag) return &c;
    return nullptr;
}

void CartGroupControllerUrgentCall::Stop()
{
    ResetAnimationsState();
    ACartGroupController::Stop();
}

bool CartGroupControllerUrgentCall::React(Engine::GameObject& other, const std::string& tag)
{
    const Contact* contact = Find(tag);
    // This must come before a new routine starts: an older one still waiting would wake in the
    // middle of the new reaction and reset its animations. It also runs for unknown tags, which
    // put the cart straight back to its run loops.
    StopAllRoutines();
    if (!contact) {
        lastReaction.clear();
        ResetAnimationsState();
        return false;
    }
    AudioController::PlaySound(contact->sound, StreamGroup::FX, 1, false);
    // The obstacle is handed the cart's own tag. If the component is missing, that is logged and
    // the cart still reacts.
    if (contact->told) {
        if (auto* obstacle = other.GetComponent<AObstacleController>())
            obstacle->OnOnCollisionReaction(std::string(gameObject().Tag()));
        else
            Engine::Log::Error("{}: {} carries the tag {} but no obstacle component", Describe(), other.Name(), tag);
    }
    lastReaction = contact->routine;
    // The view makes the comparisons below go by text and not by pointer. The last branch takes
    // every name not listed before it, so a new routine in the table needs its own branch here.
    std::string_view routine = contact->routine;
    if (routine == "ObstaclePuddleReaction")
        StartRoutine(ObstaclePuddleReaction());
    else if (routine == "ObstacleStonesReaction")
        StartRoutine(ObstacleStonesReaction());
    else if (routine == "ObstacleHillsReaction")
        StartRoutine(ObstacleHillsReaction());
    else if (routine == "ObstacleKustReaction")
        StartRoutine(ObstacleKustReaction());
    else
        StartRoutine(ObstaclePersReaction());
    // True only for "ObstacleChar", the one row marked as shoved.
    return contact->shoved;
}

void CartGroupControllerUrgentCall::OnTriggerStay2D(Engine::Collider2D& other)
{
    auto& object = other.gameObject();
    if (!object.CompareTag(leavesTag)) return;
    // This is called again and again while the cart is among the leaves, so the sound starts only
    // when it is not already playing; the leaves are told on each call.
    if (!AudioController::IsSoundPlaying(leavesSound, false))
        AudioController::PlaySound(leavesSound, StreamGroup::FX, 1, false);
    if (auto* leaves = object.GetComponent<AObstacleController>())
        leaves->OnOnCollisionReaction(gameObject());
    else
        Engine::Log::Error("{}: the leaves {} have no obstacle component", Describe(), object.Name());
}

// Blusette's animation has the number at the end, unlike the others: scene 9 gives
// "run_telega_9_tibbo" and "run_telega_9_wendel" but "run_telega_blusette_9". The stored tracks
// give the routines their waiting times.
void CartGroupControllerUrgentCall::RideOnce(int scene)
{
    const std::string n = std::to_string(scene);
    tibboTrack = Once(tibbo.Get(), "run_telega_" + n + "_tibbo");
    wendleTrack = Once(wendle.Get(), "run_telega_" + n + "_wendel");
    blusetteTrack = Once(blusette.Get(), "run_telega_blusette_" + n);
    telegaTrack = Once(telega.Get(), "run_telega_" + n);
}

Engine::Routine CartGroupControllerUrgentCall::ObstaclePuddleReaction()
{
    Laugh("laugh_wendle");
    Laugh("laugh_tibbo");
    RideOnce(9);
    // The cart's own track sets the time: if it lasts 1.2 s, the run loops return after 1.15 s.
    auto wait = WaitFor(Length(telegaTrack) - puddleTrim);
    co_await wait;
    Laugh("laugh_blusette1");
    ResetAnimationsState();
}

Engine::Routine CartGroupControllerUrgentCall::ObstacleStonesReaction()
{
    Laugh("laugh_tibbo");
    RideOnce(2);
    auto wait = WaitFor(Length(telegaTrack) - bumpTrim);
    co_await wait;
    ResetAnimationsState();
}

Engine::Routine CartGroupControllerUrgentCall::ObstacleHillsReaction()
{
    Laugh("laugh_wendle");
    RideOnce(3);
    auto wait = WaitFor(Length(telegaTrack) - bumpTrim);
    co_await wait;
    Laugh("laugh_blusette1");
    ResetAnimationsState();
}

Engine::Routine CartGroupControllerUrgentCall::ObstacleKustReaction()
{
    Laugh("laugh_blusette2");
    RideOnce(10);
    // Timed by Tibbo's track and without a trim, unlike the puddle, stones and hills.
    auto wait = WaitFor(Length(tibboTrack));
    co_await wait;
    ResetAnimationsState();
}

// Sets three loops by hand in place of ResetAnimationsState, which would change Blusette's pose
// too.
Engine::Routine CartGroupControllerUrgentCall::ObstaclePersReaction()
{
    RideOnce(2);
    auto wait = WaitFor(Length(tibboTrack));
    co_await wait;
    // Blusette keeps the last pose of her jolt, which is her riding pose.
    wendleTrack = Looping(wendle.Get(), "run_telega_1_wendel");
    tibboTrack = Looping(tibbo.Get(), "run_telega_1_tibbo");
    telegaTrack = Looping(telega.Get(), "run_telega_1");
}

ENGINE_REGISTER_COMPONENT(CartGroupControllerUrgentCall);

}  // namespace Game

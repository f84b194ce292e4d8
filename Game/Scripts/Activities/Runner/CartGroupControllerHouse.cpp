/*
 * Turns each thing the house cart hits into a scene for the hosts, the cart and the rider. React
 * looks up the tag, ends the running scene, tells the obstacle and starts one or two routines.
 * Most scenes go through Ride, which plays one numbered set of clips and then restores the run
 * loops. Where one host has a longer sequence, a second routine drives that host alone, and the
 * two routines must keep to separate skeletons.
 */
#include "Game/Scripts/Activities/Runner/CartGroupControllerHouse.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Core/Log.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Activities/Runner/AObstacleController.h"
#include "Game/Scripts/Activities/Runner/ARunnerHousePersController.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

void CartGroupControllerHouse::SetPersOnTelega(ARunnerHousePersController* rider)
{
    persOnTelega = Engine::Ref<ARunnerHousePersController>(rider);
    // A new rider, or none, earns a fresh report if it turns out to be missing.
    riderMissingLogged = false;
}

// Reports a missing rider once per SetPersOnTelega rather than at every hit; callers have to check
// for null.
ARunnerHousePersController* CartGroupControllerHouse::Rider()
{
    auto* rider = persOnTelega.Get();
    if (!rider && !riderMissingLogged) {
        riderMissingLogged = true;
        Engine::Log::Error("{}: no patient rides the cart; the reactions go on without one", Describe());
    }
    return rider;
}

bool CartGroupControllerHouse::React(Engine::GameObject& other, const std::string& tag)
{
    struct Reaction {
        const char* tag;
        const char* sound;
        bool shoved;
    };
    // Tag, sound and whether a trigger contact shoves the cart to another lane. A bucket borrows
    // the table's sound.
    static constexpr Reaction reactions[] = {
        {"ObstacleBoxToy", "ObstacleBoxToy", false}, {"ObstacleSushilka", "ObstacleSushilka", true},
        {"ObstacleHalat", "ObstacleHalat", false},   {"ObstacleVedro", "ObstacleVedro", false},
        {"ObstacleTable", "ObstacleTable", false},   {"ObstacleBucket", "ObstacleTable", false},
        {"ObstacleChar", "ObstacleChar", true},
    };
    const Reaction* found = nullptr;
    for (const auto& r : reactions)
        if (tag == r.tag) found = &r;
    // A scene still waiting would otherwise wake in the middle of the new one and put its run
    // loops over the new clips.
    StopAllRoutines();
    if (!found) {
        // The scene just ended can no longer restore the loops itself, so a touch with an unlisted
        // tag does it here.
        ResetAnimationsState();
        return false;
    }
    // The obstacle receives the cart's own tag, by which it tells the cart from a wall.
    if (auto* obstacle = other.GetComponent<AObstacleController>())
        obstacle->OnOnCollisionReaction(std::string(gameObject().Tag()));
    else
        Engine::Log::Error("{}: {} carries the tag {} but no obstacle component", Describe(), other.Name(), tag);
    AudioController::PlaySound(found->sound, StreamGroup::FX, 1, false);
    std::string_view t = tag;
    if (t == "ObstacleBoxToy")
        StartRoutine(ToyBox());
    else if (t == "ObstacleSushilka")
        StartRoutine(DryingRack());
    else if (t == "ObstacleHalat") {
        StartRoutine(GownFirst());
        StartRoutine(GownSecond());
    } else if (t == "ObstacleVedro") {
        StartRoutine(PailFirst());
        StartRoutine(PailSecond());
    } else if (t == "ObstacleTable") {
        StartRoutine(TableFirst());
        StartRoutine(TableSecond());
    } else if (t == "ObstacleBucket")
        StartRoutine(Bucket());
    else
        StartRoutine(Character());
    return found->shoved;
}

// The flags leave out a host whose own routine is still playing and will restore his loop itself.
void CartGroupControllerHouse::BackAfterReaction(bool withWendle, bool withTibbo)
{
    if (withWendle) wendleTrack = Looping(wendle.Get(), "run_telega_1_wendel");
    if (withTibbo) tibboTrack = Looping(tibbo.Get(), "run_telega_1_tibbo");
    telegaTrack = Looping(telega.Get(), "run_telega_1");
    if (auto* rider = Rider()) rider->Idle();
}

// Scene 5 plays "run_telega_5_tibbo", "run_telega_blusette_5" and "run_telega_5" together. The
// tibbo clip sets the length for all of them; without that skeleton the wait is 0 seconds. Pass
// withWendle as false when another routine drives wendle.
Engine::Routine CartGroupControllerHouse::Ride(int scene, bool withWendle)
{
    const std::string n = std::to_string(scene);
    if (withWendle) wendleTrack = Once(wendle.Get(), "run_telega_" + n + "_wendel");
    tibboTrack = Once(tibbo.Get(), "run_telega_" + n + "_tibbo");
    blusetteTrack = Once(blusette.Get(), "run_telega_blusette_" + n);
    telegaTrack = Once(telega.Get(), "run_telega_" + n);
    auto wait = WaitFor(Length(tibboTrack));
    co_await wait;
    BackAfterReaction(withWendle, true);
}

Engine::Routine CartGroupControllerHouse::ToyBox()
{
    Laugh("laugh_blusette2");
    if (auto* rider = Rider()) rider->ObstacleBoxToyReaction();
    auto ride = Ride(5, true);
    co_await ride;
}

Engine::Routine CartGroupControllerHouse::DryingRack()
{
    Laugh("laugh_blusette1");
    if (auto* rider = Rider()) rider->ObstacleSushilkaReaction();
    auto ride = Ride(3, true);
    co_await ride;
}

// The hosts play scene 2, as for a character, while the rider plays the toy box reaction, number
// 5.
Engine::Routine CartGroupControllerHouse::Bucket()
{
    if (!AudioController::IsSoundPlaying("all_laugh3", false)) {
        auto request = AudioController::Play({std::string_view("all_laugh3")});
        Qel::Group(request).Start();
    }
    if (auto* rider = Rider()) rider->ObstacleBoxToyReaction();
    auto ride = Ride(2, true);
    co_await ride;
}

Engine::Routine CartGroupControllerHouse::Character()
{
    if (auto* rider = Rider()) rider->ObstaclePersReaction();
    auto ride = Ride(2, true);
    co_await ride;
}

Engine::Routine CartGroupControllerHouse::GownFirst()
{
    if (auto* rider = Rider()) rider->ObstacleHalatReaction();
    // Wendle is left to GownSecond, which runs at the same time and outlasts a single clip.
    auto ride = Ride(8, false);
    co_await ride;
}

// Plays clips 8 and 9 in turn, each wait taken from the clip just started, and laughs as the
// second begins.
Engine::Routine CartGroupControllerHouse::GownSecond()
{
    wendleTrack = Once(wendle.Get(), "run_telega_8_wendel");
    auto first = WaitFor(Length(wendleTrack));
    co_await first;
    wendleTrack = Once(wendle.Get(), "run_telega_9_wendel");
    Laugh("laugh_wendle");
    auto second = WaitFor(Length(wendleTrack));
    co_await second;
    wendleTrack = Looping(wendle.Get(), "run_telega_1_wendel");
}

Engine::Routine CartGroupControllerHouse::TableFirst()
{
    if (auto* rider = Rider()) rider->ObstacleTableReaction();
    // Scene 6 goes without wendle, whom TableSecond takes through clips 6 and 7.
    auto ride = Ride(6, false);
    co_await ride;
}

Engine::Routine CartGroupControllerHouse::TableSecond()
{
    wendleTrack = Once(wendle.Get(), "run_telega_6_wendel");
    auto first = WaitFor(Length(wendleTrack));
    co_await first;
    wendleTrack = Once(wendle.Get(), "run_telega_7_wendel");
    float length = Length(wendleTrack);
    // The laugh falls 70 percent into the clip: in a 2 second clip at 1.4 seconds, with the
    // remaining 0.6 waited out before the run loop returns.
    auto before = WaitFor(0.7f * length);
    co_await before;
    Laugh("laugh_wendle");
    auto after = WaitFor(0.3f * length);
    co_await after;
    wendleTrack = Looping(wendle.Get(), "run_telega_1_wendel");
}

// Does not use Ride, which would start a tibbo clip and time the scene by it; here tibbo belongs
// to PailSecond, so the wendle clip sets the time.
Engine::Routine CartGroupControllerHouse::PailFirst()
{
    if (auto* rider = Rider()) rider->ObstacleVedroReaction();
    wendleTrack = Once(wendle.Get(), "run_telega_7_wendel");
    blusetteTrack = Once(blusette.Get(), "run_telega_blusette_7");
    telegaTrack = Once(telega.Get(), "run_telega_7");
    auto wait = WaitFor(Length(wendleTrack));
    co_await wait;
    wendleTrack = Looping(wendle.Get(), "run_telega_1_wendel");
    telegaTrack = Looping(telega.Get(), "run_telega_1");
    if (auto* rider = Rider()) rider->Idle();
}

// Takes tibbo through clips 7, 8 and 9 and then back to the run loop, independently of when
// PailFirst finishes.
Engine::Routine CartGroupControllerHouse::PailSecond()
{
    tibboTrack = Once(tibbo.Get(), "run_telega_7_tibbo");
    auto first = WaitFor(Length(tibboTrack));
    co_await first;
    tibboTrack = Once(tibbo.Get(), "run_telega_8_tibbo");
    Laugh("laugh_tibbo");
    auto second = WaitFor(Length(tibboTrack));
    co_await second;
    tibboTrack = Looping(tibbo.Get(), "run_telega_9_tibbo");
    // Started directly rather than through Laugh, so it sounds even if the laugh from the previous
    // clip is still playing.
    auto request = AudioController::Play({std::string_view("laugh_tibbo")});
    Qel::Group(request).Volume(laughVolume).Start();
    // Clip 9 loops, so the wait of one duration decides that it is seen for a single pass.
    auto loop = WaitFor(Length(tibboTrack));
    co_await loop;
    tibboTrack = Looping(tibbo.Get(), "run_telega_1_tibbo");
}

ENGINE_REGISTER_COMPONENT(CartGroupControllerHouse);

}  // namespace Game

/*
 * Drives one animation track for the exercise figures and matches motion and sound to a value
 * band. Play keeps the entry it starts, SetTimeScale later adjusts that entry, and ChooseBand
 * switches only when the band's motion is not the current one. Without a figure, lengths come back
 * as 0, so a step timed by them gets no delay.
 */
#include "Game/Scripts/Exercise/ExerciseFigure.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Framework/Timing/DelayedCallHandler.h"

namespace Game {

float ExerciseFigure::Play(const std::string& name, bool loop)
{
    auto* figure = animator.Get();
    if (!figure) return 0;
    track = figure->SetAnimation(0, name, loop);
    return figure->Duration(name);
}

void ExerciseFigure::PlayUnlessCurrent(const std::string& name, bool loop)
{
    if (!IsCurrent(name)) Play(name, loop);
}

bool ExerciseFigure::IsCurrent(const std::string& name) const
{
    auto* figure = animator.Get();
    return figure && figure->CurrentName(0) == name;
}

float ExerciseFigure::Duration(const std::string& name) const
{
    auto* figure = animator.Get();
    return figure ? figure->Duration(name) : 0.f;
}

void ExerciseFigure::SetTimeScale(float scale)
{
    if (auto* entry = track.Get()) entry->timeScale = scale;
}

// The lower bound belongs to the band and the upper does not: with bands 0 to 0.5 and 0.5 to 1, a
// speed of 0.5 picks the second. The result points into bands, so it must not outlive that vector.
const ExerciseBand* ExerciseFigure::BandFor(const std::vector<ExerciseBand>& bands, float speed)
{
    for (auto& band : bands)
        if (speed >= band.lower && speed < band.upper) return &band;
    return nullptr;
}

bool ExerciseFigure::ChooseBand(const std::vector<ExerciseBand>& bands, float speed,
                                const std::function<void()>& stopSounds)
{
    auto* band = BandFor(bands, speed);
    if (!band) return false;
    // Staying within a band leaves its motion and sound running instead of restarting them on
    // every gesture.
    if (IsCurrent(band->animation)) return true;
    // Must come before PlaySound, or the new loop could be silenced along with the old ones.
    if (stopSounds) stopSounds();
    Qel::AudioController::PlaySound(band->sound, Qel::StreamGroup::FX, loopVolume, true);
    Play(band->animation, true);
    return true;
}

void ExerciseFigure::After(const Engine::Object* owner, float seconds, std::function<void()> action)
{
    Qel::DelayedCallHandler::Invoke(owner, {owner, std::move(action)}, seconds);
}

}  // namespace Game

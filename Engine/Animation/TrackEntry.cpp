/*
 * Answers an entry's timing questions from its bound motion; with no binding the name is empty and
 * the duration 0.
 */
#include "Engine/Animation/TrackEntry.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/Animation/SkeletonData.h"
#include "Engine/Animation/SkeletonMotion.h"

namespace Engine {

const std::string& TrackEntry::Name() const
{
    static const std::string empty;
    return binding ? binding->motion->name : empty;
}

float TrackEntry::Duration() const
{
    return binding ? binding->motion->duration : 0.f;
}

float TrackEntry::AnimationTime() const
{
    float duration = Duration();
    if (loop && duration > 0) {
        // A 2 second loop at track time 5 gives 1. Negative times count as 0, because fmod would
        // keep their sign.
        float t = std::fmod(std::max(trackTime, 0.f), duration);
        return t;
    }
    return std::clamp(trackTime, 0.f, duration);
}

bool TrackEntry::IsComplete() const
{
    // Compares the unwrapped time, so a loop stays complete after its first round.
    return trackTime >= Duration();
}

TrackEntry* TrackEntryRef::operator->() const
{
    TrackEntry* target = Get();
    if (!target) throw std::logic_error("use of an animation entry that has already ended");
    return target;
}

}  // namespace Engine

/*
 * Supplies a repeating progress value taken from the clock alone.
 */
#include "Framework/Scenes/LoadableEnumerator.h"

#include <algorithm>
#include <cmath>

#include "Engine/World/Time.h"

namespace Qel {

float LoadableEnumerator::progress() const
{
    // At 5 s, 5 * 0.3 = 1.5, which leaves 0.5.
    double t = Engine::Time::TimeSinceStart() * 0.3;
    return std::clamp(static_cast<float>(t - std::floor(t)), 0.f, 1.f);
}

}  // namespace Qel

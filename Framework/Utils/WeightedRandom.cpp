/*
 * Picks an index with a chance proportional to its weight, by finding where a random value falls
 * among the running sums. A caller with fixed weights can keep the table from CalcLookups and draw
 * through PrecalculatedRandomW; RandomW rebuilds it on each call.
 */
#include "Framework/Utils/WeightedRandom.h"

#include "Engine/World/Random.h"

namespace Qel {

std::vector<float> WeightedRandom::CalcLookups(std::span<const float> weights)
{
    std::vector<float> lookups(weights.size());
    float total = 0;
    for (float w : weights) total += w;
    float sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (total > 0) {
            // Weights 1, 1 and 2 give 0.25, 0.5 and 1.
            sum += weights[i];
            lookups[i] = sum / total;
        } else {
            lookups[i] = static_cast<float>(i + 1) / static_cast<float>(weights.size());
        }
    }
    return lookups;
}

int WeightedRandom::PrecalculatedRandomW(std::span<const float> lookups)
{
    if (lookups.empty()) return -1;
    return BinarySearch(Engine::Random::Value(), lookups);
}

int WeightedRandom::RandomW(std::span<const float> weights)
{
    auto lookups = CalcLookups(weights);
    return PrecalculatedRandomW(lookups);
}

int WeightedRandom::BinarySearch(float needle, std::span<const float> lookups)
{
    int length = static_cast<int>(lookups.size());
    if (length < 2) return 0;
    int lo = 0, hi = length - 1, mid = 0;
    while (lo < hi) {
        mid = (lo + hi) / 2;
        if (lookups[static_cast<std::size_t>(mid)] < needle)
            lo = mid + 1;
        else if (needle < lookups[static_cast<std::size_t>(mid)])
            hi = mid - 1;
        else
            return mid;
    }
    // The search can stop one entry short: for 0.4 in 0.25, 0.5, 1 it ends on index 0, whose 0.25
    // is too low, so the answer is 1.
    int found = lo == hi ? (lookups[static_cast<std::size_t>(lo)] >= needle ? lo : lo + 1) : mid;
    return found < length ? found : length - 1;
}

}  // namespace Qel

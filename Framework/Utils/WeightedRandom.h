#pragma once
// The older weighted picker, kept for code that still uses it (RandomList serves new code):
// running sums of the weights over their total, and the index of the first sum that is not below
// a random fraction.

#include <span>
#include <vector>

namespace Qel {

class WeightedRandom {
public:
    // Entry i is the sum of weights 0 to i over the sum of all. Weights that sum to nothing or
    // less count as equal, so that the table stays usable.
    static std::vector<float> CalcLookups(std::span<const float> weights);
    // -1 for an empty table.
    static int PrecalculatedRandomW(std::span<const float> lookups);
    static int RandomW(std::span<const float> weights);
    // The index of the first running sum that is not below `needle`; a needle above the last sum
    // (rounding can leave the last a hair below 1) gives the last index.
    static int BinarySearch(float needle, std::span<const float> lookups);
};

}  // namespace Qel

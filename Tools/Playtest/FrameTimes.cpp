/*
 * Counts each frame in the slot of its rounded microsecond and finds a percentile by walking the
 * slots up to a rank, going on to the sorted longer frames when the slots run out.
 */
#include "FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace Playtest {

namespace {
constexpr std::size_t microseconds = 100'000;
}

FrameTimes::FrameTimes() : perMicrosecond_(microseconds, 0) {}

void FrameTimes::Add(double ms)
{
    ++count_;
    const double us = std::max(0.0, std::round(ms * 1000));
    if (us < static_cast<double>(microseconds))
        ++perMicrosecond_[static_cast<std::size_t>(us)];
    else
        longer_.push_back(ms);
}

double FrameTimes::Percentile(double share) const
{
    if (count_ == 0) return 0;
    const auto rank =
        std::min(static_cast<std::int64_t>(std::lround(share * static_cast<double>(count_ - 1))), count_ - 1);
    std::int64_t below = 0;
    for (std::size_t us = 0; us < microseconds; ++us) {
        below += perMicrosecond_[us];
        if (below > rank) return static_cast<double>(us) / 1000;
    }
    std::vector<double> sorted = longer_;
    std::sort(sorted.begin(), sorted.end());
    // The slots held `below` frames, all shorter than these, so with 98 counted there, rank 99 is
    // the second of the longer ones.
    return sorted[static_cast<std::size_t>(rank - below)];
}

}  // namespace Playtest

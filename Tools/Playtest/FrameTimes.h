#pragma once
// The times of every frame of a run, for their percentiles, in memory that does not grow with the
// run: a count for each microsecond up to a tenth of a second, made at the start, and the rare
// longer frames (loads) kept as they are. A run of twenty visits plays over half a million frames,
// and a list of them all would show in the resident memory that the run measures.

#include <cstdint>
#include <vector>

namespace Playtest {

class FrameTimes {
public:
    FrameTimes();
    void Add(double ms);
    // The nearest-rank value below which `share` of the frames lie (0 without frames), to the
    // microsecond.
    double Percentile(double share) const;
    std::int64_t Count() const { return count_; }

private:
    std::vector<std::uint32_t> perMicrosecond_;
    std::vector<double> longer_;
    std::int64_t count_ = 0;
};

}  // namespace Playtest

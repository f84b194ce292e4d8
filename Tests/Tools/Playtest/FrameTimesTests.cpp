// The frame times' percentiles are those of the sorted list of every frame, to the microsecond,
// with the long frames beyond the counted range found exactly.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Tools/Playtest/FrameTimes.h"

namespace {

// Takes the list by value, so the sort leaves the case's own order alone. The list must hold at
// least one value, as size() - 1 is the last rank. For {150, 120, 300} and a share of 0.5 the rank
// is lround(0.5 * 2) = 1, which gives 150.
double NearestRank(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
    return values[std::min(rank, values.size() - 1)];
}

TEST(FrameTimes, PercentilesAreThoseOfEveryFrameSorted)
{
    struct Case {
        const char* what;
        std::vector<double> ms;
    };
    std::vector<double> many;
    many.reserve(5000);
    // 7919 and 5000 have no common factor, so the remainder takes each value from 0 to 4999 once:
    // 5000 different times, out of order, from 0.05 to about 15.55 ms.
    for (int i = 0; i < 5000; ++i) many.push_back(0.05 + (i * 7919 % 5000) * 0.0031);
    std::vector<double> withLoads = many;
    withLoads.insert(withLoads.end(), {180.5, 950.25, 99.9996, 100.0, 412.0, 0.0});
    // With these the list has 5066 frames, and the 0.99 share falls on rank 5014, the 260 ms
    // frame.
    for (int i = 0; i < 60; ++i) withLoads.push_back(250.0 + i);
    const Case cases[] = {
        {"one frame", {3.25}},
        {"frames in the counted range", many},
        {"loads beyond it, more than one share in a hundred", withLoads},
        {"all beyond it", {150.0, 120.0, 300.0}},
    };
    for (const Case& c : cases) {
        Playtest::FrameTimes times;
        for (double ms : c.ms) times.Add(ms);
        EXPECT_EQ(times.Count(), static_cast<std::int64_t>(c.ms.size())) << c.what;
        for (double share : {0.0, 0.5, 0.99, 1.0})
            EXPECT_NEAR(times.Percentile(share), NearestRank(c.ms, share), 0.0006) << c.what << ", share " << share;
    }
    EXPECT_EQ(Playtest::FrameTimes().Percentile(0.99), 0) << "no frames";
}

}  // namespace

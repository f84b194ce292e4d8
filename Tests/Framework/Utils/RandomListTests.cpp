#include <string>
#include <vector>

#include "Engine/World/Random.h"
#include "Framework/Utils/RandomList.h"
#include "Framework/Utils/Utils.h"
#include "Tests/Framework/FrameworkFixture.h"

using Qel::Utility::RandomList;

namespace {
// The order a fresh list shuffles into under `seed`: the same draws on a copy.
std::vector<std::string> ShuffledUnder(std::uint64_t seed, std::vector<std::string> items)
{
    Engine::Random::InitState(seed);
    Qel::Utils::ShuffleThis(items);
    Engine::Random::InitState(seed);
    return items;
}
}  // namespace

TEST_F(FrameworkTest, RandomListCyclesThroughOneShuffleFromTheSecondItem)
{
    auto x = ShuffledUnder(5, {"A", "B", "C"});
    RandomList<std::string> list(std::vector<std::string>{"A", "B", "C"});
    std::vector<std::string> got;
    got.reserve(7);
    for (int i = 0; i < 7; ++i) got.push_back(list.Get());
    EXPECT_EQ(got, (std::vector<std::string>{x[1], x[2], x[0], x[1], x[2], x[0], x[1]}));
    EXPECT_EQ(list.LastShuffled(), 3);

    RandomList<int> one{7};
    EXPECT_EQ(one.Get(), 7);
    EXPECT_EQ(one.Get(), 7);
    RandomList<int> empty;
    EXPECT_EQ(empty.Get(), 0);
}

TEST_F(FrameworkTest, RandomListReshufflesOnlyWhenItsSizeChangedByTwo)
{
    RandomList<int> list{1, 2, 3, 4};
    list.Get();
    std::vector<int> after(list.begin(), list.end());

    list.push_back(5);  // joins the cycle at the end
    list.Get();
    EXPECT_EQ(std::vector<int>(list.begin(), list.end() - 1), after);
    EXPECT_EQ(list.LastShuffled(), 4);

    list.push_back(6);
    list.pop_back();
    list.Get();
    EXPECT_EQ(list.LastShuffled(), 4);  // one up and one down: as it was

    list.push_back(6);
    list.Get();
    EXPECT_EQ(list.LastShuffled(), 6);
    EXPECT_EQ(list.index, 1);

    list.ForceShuffle();
    list.index = 3;
    list.Get();
    EXPECT_EQ(list.index, 1);  // reshuffled, so counted from the start again

    list.index = 11;  // past the end: wraps
    list.Get();
    EXPECT_EQ(list.index, 0);
    list.index = -4;
    list.Get();
    EXPECT_EQ(list.index, 3);
}

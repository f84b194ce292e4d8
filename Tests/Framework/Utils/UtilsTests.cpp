/*
 * Checks the general helpers: random choice and shuffling, reading enumerations, copies and texts,
 * time stamps, the installation id, weighted picks and the typed buffer. Tests of randomness seed
 * the shared generator first and, where the draw itself matters, seed it again to repeat it. Tests
 * of stored values let a frame pass and then reset the preferences, so that what they read back
 * comes from the disk and not from memory.
 */
#include <chrono>
#include <map>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Storage/Preferences.h"
#include "Engine/World/Random.h"
#include "Framework/Debug/QelDebug.h"
#include "Framework/Startup/Language.h"
#include "Framework/Timing/NextFrameCall.h"
#include "Framework/Utils/BufferManager.h"
#include "Framework/Utils/Utils.h"
#include "Framework/Utils/WeightedRandom.h"
#include "Tests/Framework/FrameworkFixture.h"

using Languages::Language;
using Qel::Utils;

TEST_F(FrameworkTest, RandomChoiceScansFromARandomStart)
{
    std::vector<int> list{1, 2, 3, 4, 5};
    // Different seeds give different starting points. Only index 3 matches, so a start at index 4
    // has to wrap round to the front to find it.
    for (int seed = 1; seed <= 20; ++seed) {
        Engine::Random::InitState(seed);
        EXPECT_EQ(Utils::GetRandomElement(list, [](int v) { return v == 4; }), 4);
    }
    // None passes: the random start is the answer all the same.
    Engine::Random::InitState(3);
    // Repeats the draw that GetRandomIndex makes: with the same seed, one Range over the list's
    // five indices gives its start. An additional draw before it would break this match.
    int start = Engine::Random::Range(0, 5);
    Engine::Random::InitState(3);
    EXPECT_EQ(Utils::GetRandomIndex(list, [](int) { return false; }), start);

    std::vector<int> empty;
    try {
        Utils::GetRandomIndex(empty, [](int) { return true; });
        // Reached only if the call did not throw.
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Get Random Element from empty list");
    }
}

TEST_F(FrameworkTest, ShufflingDrawsNothingForShortListsAndKeepsTheItems)
{
    Engine::Random::InitState(9);
    // The value that follows the seed directly. If shuffling an empty or one-item list drew
    // anything, the next Value would differ.
    float expected = Engine::Random::Value();
    Engine::Random::InitState(9);
    std::vector<int> none, one{1};
    Utils::ShuffleThis(none);
    Utils::ShuffleThis(one);
    EXPECT_EQ(Engine::Random::Value(), expected);

    std::vector<int> items{1, 2, 3, 4, 5, 6};
    auto copy = Utils::Shuffle(items, true);
    EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Sorting takes the order out of the comparison, leaving only whether each item is still there
    // once.
    std::sort(copy.begin(), copy.end());
    EXPECT_EQ(copy, items);
    // With false the items come back in their own order.
    auto same = Utils::Shuffle(items, false);
    EXPECT_EQ(same, items);
}

TEST_F(FrameworkTest, EnumerationsReadFromText)
{
    struct Case {
        const char* text;
        Language expect;
    };
    // Case and surrounding spaces don't matter, and an empty or unknown text gives the fallback,
    // Thai. A number is taken as it stands even if no name belongs to it, and names joined by a
    // comma are combined into one value, here 3.
    for (auto c : {Case{"russian", Language::Russian}, Case{"  ENGLISH ", Language::English}, Case{"", Language::Thai},
                   Case{"Elvish", Language::Thai}, Case{"45", static_cast<Language>(45)},
                   Case{"Arabic, Basque", static_cast<Language>(3)}})
        EXPECT_EQ(Utils::ToEnum(c.text, Language::Thai), c.expect) << c.text;
    // Without a fallback, unreadable text gives Game.
    EXPECT_EQ(Utils::ToEnum<Qel::QelDebug>("nonsense"), Qel::QelDebug::Game);

    std::set<std::string> names;
    Utils::Add(names, Language::German);
    // A value without a name is written as its number; the set sorts digits ahead of letters.
    Utils::Add(names, static_cast<Language>(42));
    EXPECT_EQ(names, (std::set<std::string>{"42", "German"}));
}

TEST_F(FrameworkTest, CopiesAndTexts)
{
    std::vector<int> a{1, 2, 3};
    // 3 is one past the last index and -1 is before the first; both give an unchanged copy and no
    // error.
    EXPECT_EQ(Utils::CopyAndRemoveAt(a, 3), a);
    EXPECT_EQ(Utils::CopyAndRemoveAt(a, -1), a);
    EXPECT_EQ(Utils::CopyAndRemoveAt(a, 1), (std::vector<int>{1, 3}));
    EXPECT_EQ(Utils::CopyAndAddToEnd(std::vector<int>{}, 4), (std::vector<int>{4}));
    EXPECT_EQ(Utils::ConvertToString(std::vector<std::string>{"x", "y"}), "Length = 2\n0:\tx\n1:\ty\n");
    EXPECT_EQ(Utils::ConvertToString(std::map<std::string, int>{{"k", 1}}), "Length = 1\nk:\t1\n");
    // Unlike ConvertToString it writes no length line, and the numbers are positions in iteration
    // order, not keys.
    EXPECT_EQ(Utils::EnumerableToString(std::set<int>{5, 6}), "0:\t5\n1:\t6\n");

    struct Case {
        const char* text;
        const char* expect;
    };
    // Numeric entities are removed, not decoded, in decimal and hexadecimal alike. One that lacks
    // its closing semicolon stays in the text as it is.
    for (auto c : {Case{"a&#233;b&#x41;c", "abc"}, Case{"plain", "plain"}, Case{"&#1;&#2;", ""},
                   Case{"cut &#12", "cut &#12"}, Case{"ok&#5; cut &#", "ok cut &#"}})
        EXPECT_EQ(Utils::UnencodeHtml(c.text), c.expect) << c.text;

    EXPECT_EQ(Utils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Utils::Md5Sum("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    // Distance divided by the last argument, whatever the direction: |-3 - 1| / 2 = 2. A divisor
    // of 0 gives 0, and the vectors are 5 apart, so 5 / 5 = 1.
    EXPECT_FLOAT_EQ(Utils::CalcMultiplier(1.f, -3.f, 2.f), 2.f);
    EXPECT_EQ(Utils::CalcMultiplier(1.f, 3.f, 0.f), 0.f);
    EXPECT_FLOAT_EQ(Utils::CalcMultiplier(Engine::Vec3{0, 0, 0}, Engine::Vec3{3, 4, 0}, 5.f), 1.f);
}

TEST_F(FrameworkTest, TimeStampsInThePreferences)
{
    using namespace std::chrono;
    // With no stamp stored, the last argument is the answer; text that is no usable stamp is
    // treated the same way.
    EXPECT_TRUE(Utils::HasTimePassed("Never", 0, true));
    EXPECT_FALSE(Utils::HasTimePassed("Never", 0, false));
    Engine::Preferences::SetString("Garbage", "soon");
    EXPECT_TRUE(Utils::HasTimePassed("Garbage", 0, true));
    Engine::Preferences::SetString("TooLate", "4611686018427387903");  // ticks past the year 9999
    EXPECT_TRUE(Utils::HasTimePassed("TooLate", 0, true));

    Engine::Preferences::SetString("Yesterday", Utils::TimeStampText(system_clock::now() - hours(24)));
    // A plain number counts days, so a stamp 24 hours old has not reached 2. The fallback is set
    // opposite to the expected answer in these checks, so a stamp that failed to parse would show.
    EXPECT_FALSE(Utils::HasTimePassed("Yesterday", 2, true));
    EXPECT_TRUE(Utils::HasTimePassed("Yesterday", 0, false));
    // 86000 seconds are a little under the 86400 of a day.
    EXPECT_TRUE(Utils::HasTimePassed("Yesterday", seconds(86000), false));
    EXPECT_EQ(Engine::Preferences::GetString("Yesterday").front(), '-');

    Utils::SetCurrentTimeToPref("Now");
    EXPECT_FALSE(Utils::HasTimePassed("Now", seconds(60), true));
    // The preferences need a frame to be written before Reset drops what is held in memory.
    Frames(1);
    Engine::Preferences::Reset();  // what reached the disk
    EXPECT_FALSE(Engine::Preferences::GetString("Now").empty());
}

TEST_F(FrameworkTest, TheInstallationIdIsMadeOnceAndKept)
{
    auto uid = Utils::GetUID();
    // Lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
    EXPECT_TRUE(std::regex_match(uid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << uid;
    EXPECT_EQ(Utils::GetUID(), uid);
    Frames(1);
    // The second call above could be answered from memory; after this the id has to come from
    // storage.
    Engine::Preferences::Reset();
    EXPECT_EQ(Utils::GetUID(), uid);
}

TEST_F(FrameworkTest, WeightedPicks)
{
    // No weights means no index to pick, reported as -1, so callers must check before indexing.
    EXPECT_EQ(Qel::WeightedRandom::PrecalculatedRandomW({}), -1);
    std::vector<float> single{1.f};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Qel::WeightedRandom::PrecalculatedRandomW(single), 0);

    auto lookups = Qel::WeightedRandom::CalcLookups(std::vector<float>{1, 1, 2});
    // Running sums divided by the total of 4: 1/4, 2/4, 4/4. The last entry is 1, so a needle from
    // 0 to 1 finds a place.
    EXPECT_EQ(lookups, (std::vector<float>{0.25f, 0.5f, 1.f}));
    struct Case {
        float needle;
        int expect;
    };
    // The answer is the first entry not below the needle: 0.25 still belongs to index 0, while 0.3
    // goes to 1. A needle beyond the last entry is held to the last index.
    for (auto c : {Case{0.f, 0}, Case{0.25f, 0}, Case{0.3f, 1}, Case{0.5f, 1}, Case{0.9f, 2}, Case{1.5f, 2}})
        EXPECT_EQ(Qel::WeightedRandom::BinarySearch(c.needle, lookups), c.expect) << c.needle;

    // Weights that add up to 0 can't be divided by their total, so each item gets an equal share.
    auto even = Qel::WeightedRandom::CalcLookups(std::vector<float>{0, 0});
    EXPECT_EQ(even, (std::vector<float>{0.5f, 1.f}));
}

TEST_F(FrameworkTest, TheBufferGivesValuesBackOnlyAsTheirOwnType)
{
    Qel::BufferManager::SetVar("patient", 3);
    EXPECT_EQ(Qel::BufferManager::GetVar<int>("patient"), 3);
    // Asking for another type than the stored one gives the fallback; the 3 is not converted to
    // text.
    EXPECT_EQ(Qel::BufferManager::GetVar<std::string>("patient", "none"), "none");
    Qel::BufferManager::RemoveVar("patient");
    EXPECT_EQ(Qel::BufferManager::GetVar<int>("patient", -1), -1);
    Qel::BufferManager::SetVar("kept", std::string("x"));
    // Shutting the world down empties the buffer, so values don't carry over into the next one.
    Engine::World::Shutdown();
    EXPECT_FALSE(Qel::BufferManager::HasVar("kept"));
}

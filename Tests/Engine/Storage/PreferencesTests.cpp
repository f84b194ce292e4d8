/*
 * Tests that preferences keep their values, types and deletions across runs, and that damaged
 * files and failing disks do not stop play. A new run is imitated by Preferences::Reset, which
 * forgets the values in memory; the next access then loads the file again from the home folder set
 * by the fixture. Some tests plant a file by writing to Preferences::FilePath directly, and
 * compare Log::ProblemCount with the number of problems that loading or setting should have given.
 */
#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Folders.h"
#include "Engine/Storage/Preferences.h"
#include "FileSizeLimit.h"
#include "TemporaryHome.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <limits>

using namespace Engine;

namespace {

class PreferencesTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The home comes first, so that whatever is loaded after the reset comes from this test's
        // empty folder and not from the user's own.
        Folders::SetHome(home.path);
        Preferences::Reset();
        Log::ResetProblemCount();
    }
    void TearDown() override
    {
        Preferences::Reset();
        Folders::Reset();
    }
    // What a second run of the game would see.
    static void Restart() { Preferences::Reset(); }

    Testing::TemporaryHome home;
};

}  // namespace

TEST_F(PreferencesTest, ValuesSurviveARestartWithTheirTypes)
{
    Preferences::SetInt("IndexPers", 3);
    Preferences::SetInt("negative", -2147483647 - 1);
    Preferences::SetFloat("QelMainVolume", 0.7f);
    Preferences::SetFloat("whole", 2.0f);
    Preferences::SetString("CurrentLanguage", "Russian");
    Preferences::SetString("RateMeModule:closed", "строка \"в кавычках\"\nи 中文");
    Preferences::SetString("empty", "");
    ASSERT_TRUE(Preferences::Save());

    Restart();
    EXPECT_EQ(Preferences::GetInt("IndexPers"), 3);
    EXPECT_EQ(Preferences::GetInt("negative"), -2147483647 - 1);
    EXPECT_EQ(Preferences::GetFloat("QelMainVolume"), 0.7f);
    // The default of -1 would show up if 2.0 were written as 2, since a stored int read as a float
    // gives the default.
    EXPECT_EQ(Preferences::GetFloat("whole", -1.0f), 2.0f);  // 2.0 stays a float, not an int
    EXPECT_EQ(Preferences::GetString("CurrentLanguage"), "Russian");
    EXPECT_EQ(Preferences::GetString("RateMeModule:closed"), "строка \"в кавычках\"\nи 中文");
    EXPECT_TRUE(Preferences::HasKey("empty"));
    EXPECT_EQ(Log::ProblemCount(), 0);

    // The file is meant to be read by people too.
    const std::string text = Files::ReadText(Preferences::FilePath());
    // 0.7f widened to a double is about 0.699999988, so the short form shows that the float's own
    // shortest digits are written; it still reads back as exactly 0.7f.
    EXPECT_NE(text.find("\"QelMainVolume\": 0.7"), std::string::npos) << text;
}

// Getters do not convert: the string 7 is not parsed, 1.5 is not cut to 1 and 5 is not widened to
// 5.0. A key holds one value of one type, whichever was set last.
TEST_F(PreferencesTest, ATypeMismatchGivesTheDefault)
{
    Preferences::SetInt("int", 5);
    Preferences::SetFloat("float", 1.5f);
    Preferences::SetString("string", "7");
    EXPECT_EQ(Preferences::GetInt("string", -1), -1);
    EXPECT_EQ(Preferences::GetInt("float", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(Preferences::GetString("int", "d"), "d");
    EXPECT_EQ(Preferences::GetInt("absent", 9), 9);

    // A new type replaces the old one.
    Preferences::SetString("int", "now text");
    EXPECT_EQ(Preferences::GetInt("int", -1), -1);
    EXPECT_EQ(Preferences::GetString("int"), "now text");
}

TEST_F(PreferencesTest, DeletionsAndResetsAreKept)
{
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    ASSERT_TRUE(Preferences::Save());
    Preferences::DeleteKey("a");
    Preferences::SetInt("unsaved", 1);
    EXPECT_FALSE(Preferences::HasKey("a"));
    ASSERT_TRUE(Preferences::Save());
    Restart();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetInt("b"), 2);

    // Both changes exist in memory only. The restart drops them, and the next read finds the file
    // of the last save, where b is still 2.
    Preferences::DeleteAll();
    Preferences::SetInt("never saved", 1);
    Restart();  // a run that ends without saving leaves the file as it was
    EXPECT_FALSE(Preferences::HasKey("never saved"));
    EXPECT_EQ(Preferences::GetInt("b"), 2);

    Preferences::DeleteAll();
    ASSERT_TRUE(Preferences::Save());
    Restart();
    EXPECT_FALSE(Preferences::HasKey("b"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndPlayStartsAfresh)
{
    const char* damaged[] = {"{\"IndexPers\": 3,", "not json at all", "[1, 2, 3]", "\"text\"", ""};
    for (const char* content : damaged) {
        SCOPED_TRACE(content);
        Files::WriteText(Preferences::FilePath(), content);
        Restart();
        Log::ResetProblemCount();
        // This read triggers the load, which is why the counter is cleared before it and the file
        // is looked for after it.
        EXPECT_EQ(Preferences::GetInt("IndexPers", -1), -1);
        EXPECT_EQ(Log::ProblemCount(), 1);
        EXPECT_FALSE(Files::Exists(Preferences::FilePath()));
        EXPECT_EQ(Files::ReadText(Preferences::FilePath() + Preferences::damagedSuffix), content);

        Preferences::SetInt("IndexPers", 1);
        EXPECT_TRUE(Preferences::Save());
        Restart();
        EXPECT_EQ(Preferences::GetInt("IndexPers"), 1);
    }
}

TEST_F(PreferencesTest, UnusableValuesAreDroppedAndTheRestKept)
{
    // No restart is needed, as nothing has been read since SetUp. The huge number is above the int
    // limit of 2147483647, and a list and null have no matching type, which makes three problems.
    Files::WriteText(Preferences::FilePath(), R"({"good": 4, "list": [1], "huge": 99999999999, "nothing": null})");
    EXPECT_EQ(Preferences::GetInt("good"), 4);
    EXPECT_FALSE(Preferences::HasKey("list"));
    EXPECT_FALSE(Preferences::HasKey("huge"));
    EXPECT_FALSE(Preferences::HasKey("nothing"));
    EXPECT_EQ(Log::ProblemCount(), 3);
}

TEST_F(PreferencesTest, AFolderThatCannotBeWrittenIsAWarningAndPlayGoesOn)
{
    // A plain file where the data folder should be stops even the superuser.
    Folders::Reset();
    Files::WriteText(home.path + "/blocked", "");
    Folders::SetHome(home.path + "/blocked");
    Preferences::Reset();
    Log::ResetProblemCount();

    Preferences::SetInt("IndexTelega", 2);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_GE(Log::ProblemCount(), 1);
    EXPECT_EQ(Preferences::GetInt("IndexTelega"), 2);
}

TEST_F(PreferencesTest, AFailedSaveLeavesThePreviousFileWhole)
{
    Preferences::SetString("CurrentLanguage", "English");
    ASSERT_TRUE(Preferences::Save());
    const std::string before = Files::ReadText(Preferences::FilePath());

    // The disk fills up half-way through the new file.
    Preferences::SetString("long", std::string(8192, 'x'));
    bool savedOnFullDisk = true;
    {
        // The 8192 characters cannot fit in 100 bytes, so the write fails part-way. The result is
        // kept in a variable and checked after the block, when the limit is lifted.
        Testing::FileSizeLimit limit(100);
        savedOnFullDisk = Preferences::Save();
    }
    EXPECT_FALSE(savedOnFullDisk);
    EXPECT_EQ(Files::ReadText(Preferences::FilePath()), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folders::PersistentDataPath()), {}), 1);

    // Once there is room again, the values still in memory are written.
    EXPECT_TRUE(Preferences::Save());
    Restart();
    EXPECT_EQ(Preferences::GetString("long").size(), 8192u);
}

TEST_F(PreferencesTest, NonFiniteFloatsAreRefused)
{
    Preferences::SetFloat("volume", 0.5f);
    Preferences::SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
    Preferences::SetFloat("volume", std::numeric_limits<float>::infinity());
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.5f);
    EXPECT_EQ(Log::ProblemCount(), 2);
}

TEST_F(PreferencesTest, AFloatPastTheFloatsRangeIsDroppedSoTheNextSaveKeepsTheRest)
{
    // Found by fuzzing: 1e39 read as infinity, which the save then wrote as null.
    Files::WriteText(Preferences::FilePath(), R"({"far": 1e39, "near": -1e39, "volume": 0.5, "tiny": 1e-50})");
    // A float ends near 3.4e38, so 1e39 and -1e39 are out of range and dropped with one problem
    // each.
    EXPECT_FALSE(Preferences::HasKey("far"));
    EXPECT_FALSE(Preferences::HasKey("near"));
    EXPECT_EQ(Log::ProblemCount(), 2);
    Preferences::SetInt("IndexPers", 1);
    ASSERT_TRUE(Preferences::Save());
    Restart();
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.5f);
    // 1e-50 is below the smallest float and rounds to 0, which is a usable value. The default of
    // -1 would show up if the key had been dropped.
    EXPECT_EQ(Preferences::GetFloat("tiny", -1.0f), 0.0f);
    EXPECT_EQ(Preferences::GetInt("IndexPers"), 1);
    // Still two after the second load, since the saved file no longer holds the dropped keys.
    EXPECT_EQ(Log::ProblemCount(), 2);
}

TEST_F(PreferencesTest, TheUnfinishedSavesOfAKilledRunAreRemovedAndTheFileKept)
{
    Preferences::SetString("CurrentLanguage", "Russian");
    ASSERT_TRUE(Preferences::Save());
    // What a run killed between writing its temporary file and renaming it leaves behind, beside
    // files that only look alike.
    const std::string path = Preferences::FilePath();
    // The names removed are the file's own plus a dot and exactly six letters or digits. The
    // others miss by seven letters, five characters, a hyphen, and an extra x before the dot.
    for (const char* suffix : {".Ab3xQ9", ".000000"}) Files::WriteText(path + suffix, "{\"CurrentLang");
    for (const char* other : {".damaged", ".Ab3xQ", ".Ab3x-9", "x.Ab3xQ9"}) Files::WriteText(path + other, "kept");

    Restart();
    EXPECT_EQ(Preferences::GetString("CurrentLanguage"), "Russian");
    EXPECT_FALSE(Files::Exists(path + ".Ab3xQ9"));
    EXPECT_FALSE(Files::Exists(path + ".000000"));
    for (const char* other : {".damaged", ".Ab3xQ", ".Ab3x-9", "x.Ab3xQ9"}) EXPECT_TRUE(Files::Exists(path + other));
    EXPECT_EQ(Log::ProblemCount(), 0);
}

/*
 * Checks Files and Folders against real folders on disk, each test working in its own
 * TemporaryHome that is removed when the test ends. The Files tests write, read back, delete and
 * provoke failures, and count the entries of a folder to see whether a write left anything beside
 * its target. The Folders test changes state of the whole process, so it restores HOME and removes
 * the XDG variables at the end.
 */
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Folders.h"
#include "FileSizeLimit.h"
#include "TemporaryHome.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <optional>

using namespace Engine;

namespace {

// Counts the direct entries of a folder without descending; the empty braces stand for the end
// iterator. A folder that does not exist makes it throw.
int FilesIn(const std::string& folder)
{
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

}  // namespace

TEST(Files, WholeFilesRoundTripAndDelete)
{
    Testing::TemporaryHome home;
    const std::string folder = home.path + "/a/b";
    Files::CreateFolder(folder);
    Files::CreateFolder(folder);  // a second time is no error

    const std::string text = folder + "/text.txt";
    Files::WriteText(text, "line one\nлиния два\n");
    EXPECT_EQ(Files::ReadText(text), "line one\nлиния два\n");
    // A second text shorter than the first shows that the old content is replaced, as a plain
    // overwrite would leave the tail of the first behind.
    Files::WriteText(text, "shorter");
    EXPECT_EQ(Files::ReadText(text), "shorter");

    const std::vector<std::uint8_t> bytes = {0, 1, 2, 255, 0, 7};
    const std::string binary = folder + "/bytes.bin";
    Files::WriteBytes(binary, bytes);
    EXPECT_EQ(Files::ReadBytes(binary), bytes);

    EXPECT_TRUE(Files::Exists(binary));
    Files::Delete(binary);
    EXPECT_FALSE(Files::Exists(binary));
    Files::Delete(binary);          // deleting what is not there is no error
    EXPECT_EQ(FilesIn(folder), 1);  // no temporary files left beside the targets
}

TEST(Files, FailuresThrowNamingThePath)
{
    Testing::TemporaryHome home;
    const std::string missing = home.path + "/missing.txt";
    try {
        Files::ReadText(missing);
        FAIL() << "reading a missing file must throw";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find(missing), std::string::npos) << error.what();
    }
    EXPECT_THROW(Files::WriteText(home.path + "/no/such/folder/x", "x"), FileError);
    EXPECT_THROW(Files::ReadText(home.path), FileError);  // a folder is not a file

    Files::WriteText(home.path + "/plain", "x");
    // An existing folder is accepted, but a plain file is not, whether it stands at the end of the
    // path or in the middle.
    EXPECT_THROW(Files::CreateFolder(home.path + "/plain"), FileError);
    EXPECT_THROW(Files::CreateFolder(home.path + "/plain/sub"), FileError);
}

TEST(Files, FailedWriteLeavesTheOldFileWhole)
{
    Testing::TemporaryHome home;
    const std::string path = home.path + "/save.txt";
    Files::WriteText(path, "the old content");
    {
        Testing::FileSizeLimit limit(64);
        EXPECT_THROW(Files::WriteText(path, std::string(4096, 'n')), FileError);
    }
    EXPECT_EQ(Files::ReadText(path), "the old content");
    EXPECT_EQ(FilesIn(home.path), 1) << "the temporary file must be removed";
}

namespace {

void SetOrUnset(const char* variable, const std::optional<std::string>& value)
{
    // An empty optional removes the variable, while an empty string sets it to nothing; the cases
    // below need both.
    value ? setenv(variable, value->c_str(), 1) : unsetenv(variable);
}

}  // namespace

TEST(Folders, FollowXdgUnlessAHomeIsGiven)
{
    Testing::TemporaryHome home;
    const std::string h = home.path;
    struct Case {
        std::optional<std::string> dataHome, cacheHome;
        std::string expectedData, expectedCache;
    };
    const Case cases[] = {
        {h + "/xdg/data", h + "/xdg/cache", h + "/xdg/data/acorn-clinic", h + "/xdg/cache/acorn-clinic"},
        // Unset, empty or relative values fall back to the user's home, as the XDG rules say.
        {std::nullopt, std::nullopt, h + "/.local/share/acorn-clinic", h + "/.cache/acorn-clinic"},
        {"relative/data", "", h + "/.local/share/acorn-clinic", h + "/.cache/acorn-clinic"},
    };
    // Copied into a string, because a later setenv may invalidate the pointer that getenv
    // returned.
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", h.c_str(), 1);
    for (const Case& c : cases) {
        SetOrUnset("XDG_DATA_HOME", c.dataHome);
        SetOrUnset("XDG_CACHE_HOME", c.cacheHome);
        // Must follow the changes to the variables, so that no case is answered with the paths of
        // the one before.
        Folders::Reset();
        EXPECT_EQ(Folders::PersistentDataPath(), c.expectedData);
        EXPECT_EQ(Folders::TemporaryCachePath(), c.expectedCache);
        // Nothing here creates these folders, so asking for the paths must have done it.
        EXPECT_TRUE(std::filesystem::is_directory(c.expectedData));
        EXPECT_TRUE(std::filesystem::is_directory(c.expectedCache));
    }

    // A given home wins over HOME and the XDG variables, which still hold the last case's values.
    // Its trailing slash is not doubled, and no application folder is added below it.
    Folders::SetHome(h + "/given/");
    EXPECT_EQ(Folders::PersistentDataPath(), h + "/given/data");
    EXPECT_EQ(Folders::TemporaryCachePath(), h + "/given/cache");

    Folders::SetStreamingAssetsPath("/opt/game/assets");
    EXPECT_EQ(Folders::StreamingAssetsPath(), "/opt/game/assets");
    Folders::Reset();
    EXPECT_EQ(Folders::StreamingAssetsPath(), "");

    setenv("HOME", savedHome.c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CACHE_HOME");
}

/*
 * Exercises the bundle cache against real files: bundles are zip archives built in memory, stored
 * under a name and a version, then opened and read by entry. One test takes the whole path from an
 * HTTPS download to a read. The others call Store directly and look at replacement, clearing,
 * refused names, unsuitable or damaged archives, planted links and false sizes. Folders and
 * Network keep global state, so the fixture sets and resets it around each test.
 */
#include "Engine/Core/Log.h"
#include "Engine/Network/BundleCache.h"
#include "Engine/Network/Network.h"
#include "Engine/Network/WebRequest.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Folders.h"
#include "TemporaryHome.h"
#include "TestCertificate.h"
#include "TestServer.h"
#include "TestZip.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

using namespace Engine;

namespace {

// Gives each test a temporary home folder of its own and a small valid bundle. The problem count
// starts at zero, so a test can say exactly how many problems it expects to be logged.
class BundleCacheTest : public testing::Test {
protected:
    void SetUp() override
    {
        Folders::SetHome(home.path);
        Log::ResetProblemCount();
    }
    void TearDown() override
    {
        Folders::Reset();
        Network::Reset();
    }
    // Every file and link under the home folder, so a test can see that nothing landed elsewhere.
    std::vector<std::string> Everything() const
    {
        std::vector<std::string> found;
        // The iterator lists links to directories but does not enter them, and its order is
        // unspecified, hence the sort that makes two listings comparable.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path))
            found.push_back(std::filesystem::relative(entry.path(), home.path).string());
        std::sort(found.begin(), found.end());
        return found;
    }

    Testing::TemporaryHome home;
    // Three entries, one of them the folder "sounds/", which EntryNames counts as well. The sound
    // holds 7 bytes.
    const std::vector<std::uint8_t> voices =
        Testing::MakeZip({{"texts/hello.txt", "Привет"}, {"sounds/", ""}, {"sounds/6wj-1.ogg", "OggS..."}});
};

}  // namespace

TEST_F(BundleCacheTest, ADownloadedBundleIsCachedAndReadByEntry)
{
    const auto certificate = Testing::MakeTestCertificate(home.path, "127.0.0.1");
    Testing::TestServer server(certificate.certificateFile, certificate.keyFile,
                               std::string(voices.begin(), voices.end()));
    // The server's certificate is self-signed, so the client has to be told to trust it before the
    // request is sent.
    Network::SetExtraCaFile(certificate.certificateFile);

    const std::string url = server.Url("/bundles/voices_en?platform=linux");
    // The name is the last part of the path, without the query: "voices_en" from
    // "/bundles/voices_en?platform=linux".
    const std::string name = BundleCache::NameFromUrl(url);
    ASSERT_EQ(name, "voices_en");
    EXPECT_FALSE(BundleCache::IsCached(name, "3"));

    WebRequest request(url);
    request.OnComplete([&](const WebRequest& done) {
        // ASSERT inside a lambda leaves only the lambda. After a failed download nothing is
        // stored, the loop below runs to its deadline, and the check on the opened bundle ends the
        // test.
        ASSERT_TRUE(done.IsSucceeded()) << done.Error();
        EXPECT_TRUE(BundleCache::Store(name, "3", done.Bytes()));
    });
    request.Send();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!BundleCache::IsCached(name, "3") && std::chrono::steady_clock::now() < deadline) {
        Network::Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    auto bundle = BundleCache::Open(name, "3");
    ASSERT_TRUE(bundle.has_value());
    EXPECT_EQ(bundle->ReadText("texts/hello.txt"), "Привет");
    EXPECT_EQ(bundle->ReadBytes("sounds/6wj-1.ogg")->size(), 7u);
    EXPECT_TRUE(bundle->Has("sounds/6wj-1.ogg"));
    EXPECT_FALSE(bundle->ReadText("texts/absent.txt").has_value());
    EXPECT_EQ(bundle->EntryNames().size(), 3u);
    EXPECT_EQ(Log::ProblemCount(), 0);
}

TEST_F(BundleCacheTest, ANewVersionReplacesTheOldAndClearRemovesAll)
{
    ASSERT_TRUE(BundleCache::Store("voices_en", "3", voices));
    ASSERT_TRUE(BundleCache::Store("voices_ru", "3", voices));
    const auto newer = Testing::MakeZip({{"texts/hello.txt", "Hello"}});
    ASSERT_TRUE(BundleCache::Store("voices_en", "4", newer));

    // Storing version 4 removed version 3 of the same name. voices_ru keeps its own 3, so
    // replacement goes by name and not by version.
    EXPECT_FALSE(BundleCache::IsCached("voices_en", "3"));
    EXPECT_TRUE(BundleCache::IsCached("voices_en", "4"));
    EXPECT_EQ(BundleCache::Open("voices_en", "4")->ReadText("texts/hello.txt"), "Hello");
    EXPECT_FALSE(BundleCache::Open("voices_en", "3").has_value());
    EXPECT_TRUE(BundleCache::IsCached("voices_ru", "3"));

    BundleCache::Clear("voices_en");
    EXPECT_FALSE(BundleCache::IsCached("voices_en", "4"));
    EXPECT_TRUE(BundleCache::IsCached("voices_ru", "3"));
    BundleCache::ClearAll();
    EXPECT_FALSE(BundleCache::IsCached("voices_ru", "3"));
}

TEST_F(BundleCacheTest, NamesThatCouldLeaveTheCacheAreRefused)
{
    const auto before = Everything();
    // Each text is tried both as a name and as a version, since either could become part of a
    // path. The list has parent folders, both kinds of slash, a leading dot, a space, letters
    // beyond ASCII, a line break and percent-encoded dots.
    for (const char* name :
         {"..", "../outside", "/tmp/abs", "a/b", "a\\b", "", ".hidden", "sp ace", "ünï", "line\nbreak", "%2e%2e"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(BundleCache::IsSafeName(name));
        EXPECT_FALSE(BundleCache::Store(name, "1", voices));
        EXPECT_FALSE(BundleCache::Store("voices", name, voices));
        EXPECT_FALSE(BundleCache::IsCached(name, "1"));
        EXPECT_FALSE(BundleCache::Open("voices", name).has_value());
    }
    BundleCache::Clear("..");
    // The listing covers the whole home folder, so refused calls may not leave even an empty
    // folder behind, and clearing ".." may not delete anything.
    EXPECT_EQ(Everything(), before);
    EXPECT_EQ(BundleCache::NameFromUrl("https://host/a/../"), "");
    EXPECT_EQ(BundleCache::NameFromUrl("https://host/bundles/voices_en#x"), "voices_en");
}

TEST_F(BundleCacheTest, BundlesWithUnsafeEntriesOrDamageAreRefused)
{
    // In each set the last entry is the bad one, which is why its name labels the trace. The
    // second set puts a good entry first: one bad entry must turn away the whole bundle. The last
    // set holds a symbolic link.
    const std::vector<std::vector<Testing::ZipEntry>> hostile = {
        {{"../evil.txt", "x"}}, {{"fine.txt", "x"}, {"a/../../evil.txt", "x"}},
        {{"/etc/evil", "x"}},   {{"c:\\evil", "x"}},
        {{"a//b", "x"}},        {{"link", "/etc/passwd", true}},
    };
    for (const auto& entries : hostile) {
        SCOPED_TRACE(entries.back().name);
        EXPECT_FALSE(BundleCache::Store("voices", "1", Testing::MakeZip(entries)));
        EXPECT_FALSE(BundleCache::IsCached("voices", "1"));
    }
    // A zip keeps its directory at the end, so half a file has lost the list of its entries.
    std::vector<std::uint8_t> truncated(voices.begin(), voices.begin() + static_cast<long>(voices.size() / 2));
    EXPECT_FALSE(BundleCache::Store("voices", "1", truncated));
    const std::vector<std::uint8_t> notZip = {'<', 'h', 't', 'm', 'l', '>'};
    EXPECT_FALSE(BundleCache::Store("voices", "1", notZip));

    // A bundle already on disk is checked again when opened.
    const std::string planted = home.path + "/planted.zip";
    // Written straight to disk, so the checks made by Store never see it and OpenFile has to find
    // the bad entry itself.
    Files::WriteBytes(planted, Testing::MakeZip({{"../evil.txt", "x"}}));
    EXPECT_FALSE(Bundle::OpenFile(planted).has_value());

    ASSERT_TRUE(BundleCache::Store("voices", "1", voices));
    auto bundle = BundleCache::Open("voices", "1");
    // Some of these would lead to the existing texts/hello.txt if they were tidied up first. Entry
    // names are matched as given, not resolved.
    for (const char* entry : {"../texts/hello.txt", "/texts/hello.txt", "texts/../texts/hello.txt", ""})
        EXPECT_FALSE(bundle->ReadText(entry).has_value()) << entry;
}

TEST_F(BundleCacheTest, LinksPlantedInTheCacheAreNotFollowed)
{
    const std::string outside = home.path + "/outside";
    std::filesystem::create_directories(outside);
    std::filesystem::create_directories(BundleCache::Folder());
    // The link stands where the bundle's own folder would be, so a Store that followed it would
    // write into the outside folder.
    std::filesystem::create_directory_symlink(outside, BundleCache::Folder() + "/voices");

    EXPECT_FALSE(BundleCache::Store("voices", "1", voices));
    EXPECT_TRUE(std::filesystem::is_empty(outside));

    // The bundle behind the link is a valid one, so its contents give no reason to refuse it.
    Files::WriteBytes(outside + "/1.zip", voices);
    EXPECT_FALSE(BundleCache::IsCached("voices", "1"));
    EXPECT_FALSE(BundleCache::Open("voices", "1").has_value());

    // Clear must remove the link itself and leave its target alone.
    BundleCache::Clear("voices");
    EXPECT_TRUE(std::filesystem::exists(outside + "/1.zip"));
    EXPECT_FALSE(std::filesystem::exists(BundleCache::Folder() + "/voices"));
}

TEST_F(BundleCacheTest, AnEntryThatClaimsMoreThanItHoldsIsDamagedAndCostsNoMemoryForTheClaim)
{
    // Found by fuzzing: 139 bytes whose headers claim 300 MiB made the reader ask for all of it
    // before reading one byte.
    auto bytes = Testing::MakeZip({{"sounds/hello.ogg", std::string(4096, 'a')}});
    const std::uint32_t claim = 300u << 20;
    // Finds the first place where the signature occurs and overwrites four bytes at the given
    // offset from it, lowest byte first as zip demands: 300 << 20 is 0x12C00000, written as 00 00
    // C0 12.
    auto patch = [&](std::string_view signature, std::size_t offset) {
        const auto at = std::search(bytes.begin(), bytes.end(), signature.begin(), signature.end());
        ASSERT_NE(at, bytes.end());
        for (int i = 0; i < 4; ++i) *(at + static_cast<long>(offset) + i) = static_cast<std::uint8_t>(claim >> (8 * i));
    };
    patch(std::string_view("PK\3\4", 4), 22);  // the local header's size
    patch(std::string_view("PK\1\2", 4), 24);  // the central directory's
    // Store accepts the bundle, because its entry names are in order. The false size comes to
    // light only when the entry is read.
    ASSERT_TRUE(BundleCache::Store("voices", "1", bytes));

    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    auto bundle = BundleCache::Open("voices", "1");
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->ReadBytes("sounds/hello.ogg").has_value());
    EXPECT_EQ(Log::ProblemCount(), 1);
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    // ru_maxrss is the highest memory use of the process so far, in KiB on Linux. The limit is 64
    // MiB, far below the 300 MiB that reserving the claimed size and filling it would take.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "KiB more at the peak";
}

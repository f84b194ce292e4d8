/*
 * Runs the bundle loader and the main manifest against a real HTTPS server on loopback that can
 * answer well, badly, partly or not at all. The fixture makes a certificate, trusts it, starts the
 * server, empties the bundle cache and collects the loader's analytics, and the cases then pump
 * the network and the world until a load ends. Server handlers run on other threads, so what they
 * share with the cases is guarded by a mutex. Request counts per path show whether an answer came
 * from the server or from the cache. The manifest cases build on the same fixture and add a
 * manifest and the settings that point to it.
 */
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include "Engine/Device/Device.h"
#include "Engine/Device/DeviceSettings.h"
#include "Engine/Network/Bundle.h"
#include "Engine/Network/BundleCache.h"
#include "Engine/Network/BundleManifest.h"
#include "Engine/Network/Network.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/World/World.h"
#include "Framework/Analytics/AnalyticsManager.h"
#include "Framework/AssetBundles/BundlesSettingsData.h"
#include "Framework/AssetBundles/LoadAssetBundle.h"
#include "Framework/AssetBundles/LoadManifestBundle.h"
#include "Framework/AssetBundles/MainManifest.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/UI/WarningPanel.h"
#include "FrameworkFixture.h"
#include "LoopbackServer.h"
#include "TestCertificate.h"
#include "TestZip.h"

using Qel::AssetBundles::LoadAssetBundle;

namespace {

// Serves bundles under /b/ over HTTPS on loopback: a good one, a missing one, a failing one,
// rubbish, one that is cut off halfway, one that never answers, and the main manifest; under /alt/
// the alternative server has every name. It counts the requests per path.
class BundleServer {
public:
    BundleServer(const std::string& certificate, const std::string& key) : https(certificate, key)
    {
        auto zip = Engine::Testing::MakeZip({{"voice.txt", "hello"}});
        good.assign(zip.begin(), zip.end());
        // Answers with the good bundle for whatever name is asked, and counts under "alt/" so that
        // its requests stay apart from those of the main path.
        https.routes.Get(R"(/alt/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            Count("alt/" + std::string(request.matches[1]));
            response.set_content(good, "application/zip");
        });
        https.routes.Get(R"(/b/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            std::string name = request.matches[1];
            // Counting takes and releases the mutex before the branches below lock it again; the
            // mutex is not recursive, so the two must not overlap.
            Count(name);
            if (name == "good.bundle") return response.set_content(good, "application/zip");
            if (name.ends_with("Bundles/AndroidBundles")) {
                std::lock_guard lock(mutex);
                // Until a manifest is set, its path answers 404 like an unknown name.
                if (manifest.empty()) {
                    response.status = 404;
                    return;
                }
                return response.set_content(manifest, "application/zip");
            }
            if (name == "moved.bundle") {
                std::lock_guard lock(mutex);
                return response.set_redirect(redirectTo);
            }
            if (name == "cut.bundle") {
                // Announces the whole bundle, sends half of it and hangs up.
                return response.set_content_provider(good.size(), "application/zip",
                                                     [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                                         // The first call comes with offset 0 and sends half.
                                                         // The next one has an offset above 0 and returns
                                                         // false, which ends the answer short of its
                                                         // announced length.
                                                         if (offset > 0) return false;
                                                         sink.write(good.data(), good.size() / 2);
                                                         return true;
                                                     });
            }
            if (name == "junk.bundle") return response.set_content("not a zip at all", "application/zip");
            if (name == "fail.bundle") {
                response.status = 500;
                return response.set_content("down", "text/plain");
            }
            // Holds the request open until the server is shutting down. Without that condition the
            // handler would never return, and stopping the server would wait for it for good.
            if (name == "stall.bundle") {
                while (!https.Stopping()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return;
            }
            // Names without a branch of their own end here, among them missing.bundle.
            response.status = 404;
        });
        // Listening starts after the archive is built and both routes are set, so no request can
        // find them unfinished.
        https.Listen();
    }
    std::string Url(const std::string& name) const { return https.Origin() + "/b/" + name; }
    std::string Root() const { return https.Origin() + "/b/"; }
    std::string AlternativeRoot() const { return https.Origin() + "/alt/"; }
    int Requests(const std::string& name)
    {
        std::lock_guard lock(mutex);
        // A name that was never requested gets an entry of 0, so a count can be taken before the
        // first request.
        return requests[name];
    }
    void SetRedirect(const std::string& to)
    {
        std::lock_guard lock(mutex);
        redirectTo = to;
    }
    void SetManifest(const std::string& json)
    {
        // The archive is built before the lock is taken, so handlers wait only for the assignment.
        // An empty text still makes an archive with one entry, and so is served rather than
        // answered with 404.
        auto zip = Engine::Testing::MakeZip({{"AssetBundleManifest", json}});
        std::lock_guard lock(mutex);
        manifest.assign(zip.begin(), zip.end());
    }

    // Read without the mutex, because it is written once in the constructor, before the server
    // listens.
    std::string good;

private:
    void Count(const std::string& name)
    {
        std::lock_guard lock(mutex);
        ++requests[name];
    }

    std::string manifest;
    std::string redirectTo;
    std::mutex mutex;
    std::map<std::string, int> requests;
    Engine::Testing::LoopbackServer https;  // last, so that it stops before the rest goes
};

}  // namespace

// Each case gets its own server and an empty bundle cache, so request counts start at 0 and
// nothing is cached from the case before.
class LoadAssetBundleTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        std::filesystem::create_directories(root / "tls");
        auto certificate = Engine::Testing::MakeTestCertificate((root / "tls").string(), "127.0.0.1");
        Engine::Network::SetExtraCaFile(certificate.certificateFile);
        server = std::make_unique<BundleServer>(certificate.certificateFile, certificate.keyFile);
        Engine::BundleCache::ClearAll();
        // Analytics reach their handlers only on a phone.
        std::string error;
        ASSERT_TRUE(Engine::Device::Init("phone", Engine::DeviceSettings{}, error)) << error;
        // Kept in a member so that TearDown can remove this very handler. Events without fields,
        // or without the bundle table's key, are passed over.
        handler = [this](std::string_view, const Qel::AnalyticsFields* fields) {
            if (!fields) return;
            if (auto* v = fields->Find(LoadAssetBundle::analyticsTable)) events.push_back(std::get<std::string>(*v));
        };
        Qel::AnalyticsManager::AddEventHandler(handler);
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it has to go before the fixture does.
        Qel::AnalyticsManager::RemoveEventHandler(handler);
        Engine::BundleCache::ClearAll();
        Engine::Device::Shutdown();
        server.reset();
        Engine::Network::Reset();
        FrameworkTest::TearDown();
    }

    // calls tells a load that answered with no bundle from one that has not answered at all; both
    // leave bundle null.
    struct Result {
        int calls = 0;
        std::shared_ptr<Engine::Bundle> bundle;
    };
    // The listener writes to result by reference, so result must outlive the loader's last answer.
    // Version 7 is the default here, and a case can override it with a later SetVersion.
    std::shared_ptr<LoadAssetBundle> Loader(const std::string& url, Result& result)
    {
        auto loader = std::make_shared<LoadAssetBundle>(url);
        loader->SetVersion(7).OnComplete([&result](std::shared_ptr<Engine::Bundle> b) {
            ++result.calls;
            result.bundle = std::move(b);
        });
        return loader;
    }
    // Real frames: the retry pause and the stall watch run on real time.
    static void RunUntilDone(LoadAssetBundle& loader, int limitMs = 15000)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (!loader.isDone() && std::chrono::steady_clock::now() < end) {
            // The network and the world are both advanced on every turn: the transfer's results
            // come in through the one, the loader's own steps run in the other.
            Engine::Network::Update();
            Engine::World::Step(1.f / 60, false);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A failed ASSERT leaves only this helper; the calling case runs on and its own checks
        // still follow.
        ASSERT_TRUE(loader.isDone());
    }

    std::unique_ptr<BundleServer> server;
    Qel::AnalyticsManager::EventHandler handler;
    std::vector<std::string> events;
};

TEST_F(LoadAssetBundleTest, DownloadsOnceThenLoadsFromTheCacheWithoutEvents)
{
    Result first;
    auto loader = Loader(server->Url("good.bundle"), first);
    loader->SetWaitNetworkReachable(false).LoadAsync();
    RunUntilDone(*loader);
    ASSERT_EQ(first.calls, 1);
    ASSERT_TRUE(first.bundle);
    EXPECT_EQ(first.bundle->ReadText("voice.txt"), "hello");
    EXPECT_EQ(events, (std::vector<std::string>{"Started", "Done"}));
    EXPECT_TRUE(loader->IsCached());
    EXPECT_FLOAT_EQ(loader->progress(), 1.f);

    events.clear();
    Result second;
    auto again = Loader(server->Url("good.bundle"), second);
    // Same name and same version 7, so the cache answers: no analytics and no second request.
    again->LoadAsync();
    RunUntilDone(*again);
    ASSERT_TRUE(second.bundle);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(server->Requests("good.bundle"), 1);

    // A new version is not cached: it is fetched again and replaces the old one.
    Result third;
    auto newer = Loader(server->Url("good.bundle"), third);
    newer->SetVersion(8).SetWaitNetworkReachable(false).LoadAsync();
    RunUntilDone(*newer);
    ASSERT_TRUE(third.bundle);
    EXPECT_EQ(server->Requests("good.bundle"), 2);
    // The cache is asked by file name and version text; {0, 0, 0, 7} is the form that version 7
    // takes.
    EXPECT_FALSE(Engine::BundleCache::IsCached("good.bundle", LoadAssetBundle::VersionText({0, 0, 0, 7})));
}

TEST_F(LoadAssetBundleTest, FailuresEndWithoutABundleAfterTheirAttempts)
{
    // attempts is what the loader may spend on restarts, expectedRequests what the server should
    // then see. A 404 is not retried even with 3 attempts, while a 500 with 2 attempts is asked
    // for twice.
    struct Case {
        const char* name;
        int attempts;
        int expectedRequests;
    };
    // Without the network wait every error costs two attempts; a partial answer costs one.
    for (Case c : {Case{"missing.bundle", 3, 1}, Case{"fail.bundle", 0, 1}, Case{"fail.bundle", 2, 2},
                   Case{"cut.bundle", 2, 2}, Case{"junk.bundle", 0, 1}}) {
        SCOPED_TRACE(std::string(c.name) + " attempts " + std::to_string(c.attempts));
        // fail.bundle appears twice in the table, so the count is taken as a difference for this
        // pass alone.
        int before = server->Requests(c.name);
        // Cleared on every pass, so the check after the loop sees the events of junk.bundle alone:
        // an answer with code 200 that holds no bundle.
        events.clear();
        Result result;
        auto loader = Loader(server->Url(c.name), result);
        // Without AllowUpdateApp(false), the missing file would hold the load on a phone instead
        // of ending it.
        loader->AllowRestartAfterError(c.attempts).SetWaitNetworkReachable(false).AllowUpdateApp(false).LoadAsync();
        RunUntilDone(*loader);
        EXPECT_EQ(result.calls, 1);
        EXPECT_FALSE(result.bundle);
        EXPECT_EQ(server->Requests(c.name) - before, c.expectedRequests);
        EXPECT_FALSE(loader->IsCached());
    }
    // The same error twice in a row is reported once.
    EXPECT_EQ(std::count(events.begin(), events.end(), "Bundle is Null|Code:200"), 1);
}

TEST_F(LoadAssetBundleTest, AStalledServerEndsTheLoad)
{
    // One second, far below the 15 seconds RunUntilDone waits, so the loader itself has to give up
    // while the server still holds the request.
    Qel::QelSettings::Settings().asset_bundle_request_timeout = 1;
    Result result;
    auto loader = Loader(server->Url("stall.bundle"), result);
    loader->AllowRestartAfterError(0).SetWaitNetworkReachable(false).LoadAsync();
    RunUntilDone(*loader);
    EXPECT_EQ(result.calls, 1);
    EXPECT_FALSE(result.bundle);
}

// The game's clock can run far ahead of the wall clock (a playtest plays faster than real time);
// a server that has not yet answered is not given up on until the wall clock says so.
TEST_F(LoadAssetBundleTest, TheStallWatchKeepsTheWallClockNotTheGames)
{
    Qel::QelSettings::Settings().asset_bundle_request_timeout = 1;
    Result result;
    auto loader = Loader(server->Url("stall.bundle"), result);
    loader->AllowRestartAfterError(0).SetWaitNetworkReachable(false).LoadAsync();
    // 12 s of the game's time in a moment of the wall clock's.
    for (int i = 0; i < 120; ++i) {
        Engine::Network::Update();
        // 120 steps of 0.1 s pass the timeout of 1 s twelve times over on the game's clock, but
        // the loop does not sleep, so little real time goes by.
        Engine::World::Step(0.1f, false);
    }
    EXPECT_FALSE(loader->isDone());
    EXPECT_EQ(result.calls, 0);
    // Disposing ends a load that would otherwise go on waiting; the loader then reports itself
    // done.
    loader->Dispose();
    RunUntilDone(*loader);
}

TEST_F(LoadAssetBundleTest, ALocalPathIsReadAsAFile)
{
    auto file = root / "local.bundle";
    std::ofstream(file, std::ios::binary) << server->good;
    // The second address is plain http. It is not fetched, although it names a bundle, and its
    // listener is called once with null.
    const std::vector<std::string> addresses{file.string(), "http://127.0.0.1/b/good.bundle"};
    for (const std::string& address : addresses) {
        Result result;
        auto loader = Loader(address, result);
        loader->LoadAsync();
        RunUntilDone(*loader);
        EXPECT_EQ(result.calls, 1);
        EXPECT_EQ(result.bundle != nullptr, address == file.string());
    }
    EXPECT_TRUE(events.empty());

    // The synchronous form answers once, drops its listeners and is done.
    Result result;
    auto now = Loader(file.string(), result);
    // The bundle comes back as the result and also goes to the listener, so calls is 1 without a
    // single frame having run.
    auto bundle = now->Load();
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->ReadText("voice.txt"), "hello");
    EXPECT_EQ(result.calls, 1);
    EXPECT_TRUE(now->isDone());
}

TEST_F(LoadAssetBundleTest, TheFirstFailureMovesEveryLaterDownloadToTheAlternativeServer)
{
    // The failing address begins with this root, which is what allows its start to be swapped:
    // "/b/fail.bundle" becomes "/alt/fail.bundle".
    Qel::QelSettings::Settings().global_bundle_storage_path = server->Root();
    Qel::AssetBundles::BundlesSettingsData::Current().global_bundle_storage_alernativePath = server->AlternativeRoot();
    Result result;
    auto loader = Loader(server->Url("fail.bundle"), result);
    // No restarts are allowed, yet a second request is made: changing the server does not count as
    // one.
    loader->AllowRestartAfterError(0).SetWaitNetworkReachable(false).LoadAsync();
    RunUntilDone(*loader);
    ASSERT_TRUE(result.bundle);
    // The switch is static and not tied to one loader, so it also holds for those made later.
    EXPECT_TRUE(LoadAssetBundle::isUsingAlternativeServer());
    EXPECT_EQ(server->Requests("fail.bundle"), 1);
    EXPECT_EQ(server->Requests("alt/fail.bundle"), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"Started", "Change server", "Done"}));

    Result later;
    // The address still names the main server; the loader turns it to the alternative one before
    // the first request, so the main count stays 0.
    auto next = Loader(server->Url("good.bundle"), later);
    next->SetWaitNetworkReachable(false).LoadAsync();
    RunUntilDone(*next);
    EXPECT_TRUE(later.bundle);
    EXPECT_EQ(server->Requests("good.bundle"), 0);
    EXPECT_EQ(server->Requests("alt/good.bundle"), 1);
}

TEST_F(LoadAssetBundleTest, AnAlternativeAddressNeedsBothRootsAndHttps)
{
    struct Case {
        std::string root, alternative, url;
        std::optional<std::string> expected;
    };
    // Only the first row yields an address, with the main root replaced and the rest kept. The
    // others each break one condition: no main root, no alternative, an alternative that is plain
    // http or a local path, and an address outside the main root.
    const std::vector<Case> cases{
        {"https://a.example/", "https://b.example/", "https://a.example/x.locale", "https://b.example/x.locale"},
        {"", "https://b.example/", "https://a.example/x.locale", std::nullopt},
        {"https://a.example/", "", "https://a.example/x.locale", std::nullopt},
        {"https://a.example/", "http://b.example/", "https://a.example/x.locale", std::nullopt},
        {"https://a.example/", "/var/bundles/", "https://a.example/x.locale", std::nullopt},
        {"https://a.example/", "https://b.example/", "https://c.example/x.locale", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root + " -> " + c.alternative);
        Qel::QelSettings::Settings().global_bundle_storage_path = c.root;
        Qel::AssetBundles::BundlesSettingsData::Current().global_bundle_storage_alernativePath = c.alternative;
        EXPECT_EQ(LoadAssetBundle::AlternativeAddress(c.url), c.expected);
    }
}

TEST_F(LoadAssetBundleTest, AMissingFileOnAPhoneOffersTheUpdateAndHoldsTheLoad)
{
    Result result;
    auto loader = Loader(server->Url("missing.bundle"), result);
    loader->SetWaitNetworkReachable(false).LoadAsync();
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // The load is meant not to end, so the loop runs for a fixed 2 seconds instead of using
    // RunUntilDone, which would fail.
    while (std::chrono::steady_clock::now() < end) {
        Engine::Network::Update();
        Engine::World::Step(1.f / 60, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(loader->isDone());
    EXPECT_EQ(result.calls, 0);
    EXPECT_TRUE(Qel::WarningPanel::IsShown());
    EXPECT_EQ(server->Requests("missing.bundle"), 1);
    ASSERT_FALSE(events.empty());
    // The last event carries the full address that was not found.
    EXPECT_EQ(events.back(), "Not found " + server->Url("missing.bundle"));

    // The same answer on the desktop simply ends the load.
    Engine::Device::Shutdown();
    Result desktop;
    auto again = Loader(server->Url("missing.bundle"), desktop);
    again->SetWaitNetworkReachable(false).LoadAsync();
    RunUntilDone(*again);
    EXPECT_EQ(desktop.calls, 1);
    EXPECT_FALSE(desktop.bundle);
    // The first load is still held and would not end by itself.
    loader->Dispose();
}

TEST_F(LoadAssetBundleTest, TheLoadersPanelsCloseWhenItsLoadIsAbandoned)
{
    // Much longer than the case takes, so the panel closes because of Dispose and not because the
    // request timed out.
    Qel::QelSettings::Settings().asset_bundle_request_timeout = 30;
    Result result;
    auto loader = Loader(server->Url("stall.bundle"), result);
    loader->SetWaitNetworkReachable(false).LoadAsync();
    Frames(3);
    // Called directly, so the panel is shown without waiting for the loader to find the server
    // slow.
    loader->HandleWaitServerConnection(true);
    EXPECT_TRUE(Qel::WarningPanel::IsShown());
    loader->Dispose();
    RunUntilDone(*loader);
    Frames(3);
    EXPECT_FALSE(Qel::WarningPanel::IsShown());
    // An abandoned load becomes done without calling its listener.
    EXPECT_EQ(result.calls, 0);
}

// Adds a manifest to the server and points the settings at it, so that a case can ask for it
// through MainManifest as the game would.
class MainManifestTest : public LoadAssetBundleTest {
protected:
    using MainManifest = Qel::AssetBundles::MainManifest;

    void SetUp() override
    {
        // The base comes first because it creates the server used below.
        LoadAssetBundleTest::SetUp();
        auto& settings = Qel::QelSettings::Settings();
        settings.asset_bundle_storage_enabled = true;
        settings.global_bundle_storage_path = server->Root();
        Qel::AssetBundles::BundlesSettingsData::Current().manifest_state = Qel::AssetBundles::ManifestLogic::CheckAll;
        // Two entries are proper languages, one of them listed again with a capital letter. The
        // rest come close to a name plus ".locale": an unknown word, a letter in front, a longer
        // ending, and a number.
        server->SetManifest(R"({"bundles": [
            {"name": "english.locale", "hash": "000000000000000000000000000000aa"},
            {"name": "nonlanguage.locale", "hash": "000000000000000000000000000000bb"},
            {"name": "russian.locale", "hash": "000000000000000000000000000000cc"},
            {"name": "Russian.locale", "hash": "000000000000000000000000000000cc"},
            {"name": "xenglish.locale", "hash": "000000000000000000000000000000dd"},
            {"name": "english.localex", "hash": "000000000000000000000000000000dd"},
            {"name": "1.locale", "hash": "000000000000000000000000000000dd"}]})");
    }
    // Runs frames until the manifest is known.
    MainManifest::Manifest Get(bool force, int* calls = nullptr)
    {
        MainManifest::Manifest got;
        bool answered = false;
        // The returned handle stays in a variable while frames run. A known manifest is answered
        // inside this call, and then the loop below is skipped.
        auto running = MainManifest::GetManifest(
            [&](MainManifest::Manifest m) {
                got = std::move(m);
                answered = true;
                if (calls) ++*calls;
            },
            force);
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!answered && std::chrono::steady_clock::now() < end) {
            Engine::Network::Update();
            Engine::World::Step(1.f / 60, false);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(answered);
        return got;
    }
    // The count is kept under the part of the path that follows "/b/".
    int ManifestRequests() { return server->Requests("AndroidBundles/AndroidBundles"); }
};

TEST_F(MainManifestTest, OneLoadServesEveryCallerAndTheCounterDecidesWhenItIsFetchedAgain)
{
    EXPECT_EQ(Qel::AssetBundles::LoadManifestBundle::GetMainManifestURL(),
              server->Root() + "AndroidBundles/AndroidBundles");
    int early = 0;
    // Adds 1 for a manifest and 100 for null, so a total of 1 proves exactly one answer, and a
    // good one. The handle shows that a load has begun; the Get that follows joins it, and the
    // server sees one request.
    auto first = MainManifest::GetManifest([&early](const MainManifest::Manifest& m) { early += m ? 1 : 100; }, false);
    ASSERT_TRUE(first);
    auto manifest = Get(false);
    ASSERT_TRUE(manifest);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(MainManifest::GetState(), MainManifest::State::Loaded);
    EXPECT_EQ(ManifestRequests(), 1);
    // The first start with a connection counts up and stamps the time.
    EXPECT_EQ(Engine::Preferences::GetInt(MainManifest::cacheVersionPref), 1);
    EXPECT_TRUE(Engine::Preferences::HasKey(MainManifest::lastTimePref));
    // The 32 hex digits are read as four 32-bit words, so a hash ending in "aa" has 0xaa in the
    // last word and 0 in the others.
    EXPECT_EQ(manifest->GetAssetBundleHash("english.locale"), (Engine::BundleManifest::Hash{0, 0, 0, 0xaa}));

    // Known: answered at once, no load.
    int calls = 0;
    EXPECT_FALSE(MainManifest::GetManifest([&calls](const MainManifest::Manifest&) { ++calls; }, false));
    EXPECT_EQ(calls, 1);

    // Within the delay an unloaded manifest comes back from the cache under the same version.
    MainManifest::Unload();
    EXPECT_EQ(MainManifest::GetState(), MainManifest::State::Unloaded);
    ASSERT_TRUE(Get(false));
    EXPECT_EQ(ManifestRequests(), 1);
    EXPECT_EQ(Engine::Preferences::GetInt(MainManifest::cacheVersionPref), 1);

    // A forced refresh counts up and downloads anew.
    ASSERT_TRUE(Get(true));
    EXPECT_EQ(ManifestRequests(), 2);
    EXPECT_EQ(Engine::Preferences::GetInt(MainManifest::cacheVersionPref), 2);
}

TEST_F(MainManifestTest, TheCounterRunsToFifteenAndStartsAgain)
{
    // With no delay the counter moves on at every load, and no time is stored.
    Qel::AssetBundles::BundlesSettingsData::Current().update_manifest_delay = 0;
    Engine::Preferences::SetInt(MainManifest::cacheVersionPref, 15);
    ASSERT_TRUE(Get(false));
    // 15 is the last value: the next is 1, not 16 and not 0.
    EXPECT_EQ(Engine::Preferences::GetInt(MainManifest::cacheVersionPref), 1);
    EXPECT_FALSE(Engine::Preferences::HasKey(MainManifest::lastTimePref));
    EXPECT_EQ(MainManifest::ManifestVersion(1, 4), 5u);
    // The sum would be 2147483649, which does not fit a signed 32-bit number, and the version
    // falls back to 0.
    EXPECT_EQ(MainManifest::ManifestVersion(0x80000000u, 1), 0u);

    // Without a connection the counter stays, and a load is still made (from the cache).
    MainManifest::Unload();
    Engine::Device::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    Qel::AssetBundles::BundlesSettingsData::Current().wait_network_for_sounds = false;
    // Forcing would normally raise the counter to 2. It stays at 1, so the version is still that
    // of the copy loaded above, and the cache can supply it.
    ASSERT_TRUE(Get(true));
    EXPECT_EQ(Engine::Preferences::GetInt(MainManifest::cacheVersionPref), 1);
}

TEST_F(MainManifestTest, LanguagesAreEntriesThatAreExactlyANameAndThePostfix)
{
    // German is not in the manifest. It comes from the local setting and stands first in the
    // result.
    Qel::QelSettings::Settings().localized_local_storage = {Languages::Language::German};
    auto manifest = Get(false);
    ASSERT_TRUE(manifest);
    std::vector<std::string> others;
    auto languages = MainManifest::GetAvailableInManifes(manifest, &others);
    ASSERT_TRUE(languages);
    using L = Languages::Language;
    EXPECT_EQ(*languages, (std::vector<L>{L::German, L::English, L::Russian}));
    // Russian.locale is missing from both lists' extras: it names a language already found, so it
    // is neither listed twice nor counted among the others.
    EXPECT_EQ(others,
              (std::vector<std::string>{"nonlanguage.locale", "xenglish.locale", "english.localex", "1.locale"}));
    EXPECT_FALSE(MainManifest::GetAvailableInManifes(nullptr, nullptr));

    // Puts the same combined list into the settings, replacing what was available before.
    MainManifest::UpdateAvailableLanguagesList(manifest);
    EXPECT_EQ(Qel::QelSettings::Settings().available_languages, (std::vector<L>{L::German, L::English, L::Russian}));
}

TEST_F(MainManifestTest, NoManifestWhenItIsSwitchedOffMissingOrRubbish)
{
    // Disabled wins over CheckAll when both flags are set.
    Qel::AssetBundles::BundlesSettingsData::Current().manifest_state =
        Qel::AssetBundles::ManifestLogic::CheckAll | Qel::AssetBundles::ManifestLogic::Disabled;
    int calls = 0;
    // Answered with null inside the call, so there is no load to hand back; 1 is added per null
    // answer and 100 would betray a manifest.
    EXPECT_FALSE(MainManifest::GetManifest([&calls](const MainManifest::Manifest& m) { calls += m ? 100 : 1; }, false));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(MainManifest::GetState(), MainManifest::State::NotFound);
    EXPECT_THROW(MainManifest::GetManifest({}, false), std::invalid_argument);

    Qel::AssetBundles::BundlesSettingsData::Current().manifest_state = Qel::AssetBundles::ManifestLogic::CheckAll;
    for (const std::string& document : {std::string(), std::string("not json"), std::string(R"({"bundles": 3})")}) {
        SCOPED_TRACE(document);
        server->SetManifest(document);
        // Forced on every pass, so that each document is really fetched and no earlier result is
        // reused.
        EXPECT_FALSE(Get(true));
        EXPECT_EQ(MainManifest::GetState(), MainManifest::State::NotFound);
        // A failed load also lets go of its loader, so the next attempt can start a new one.
        EXPECT_FALSE(MainManifest::Loader());
    }
}

TEST_F(LoadAssetBundleTest, ARedirectIsFollowedOnlyToHttps)
{
    // A plain server that would hand out the bundle if a download were ever sent there.
    httplib::Server plain;
    // Atomic because the handler runs on the plain server's thread while the case reads it here.
    std::atomic<int> plainRequests{0};
    plain.Get("/b/good.bundle", [&](const httplib::Request&, httplib::Response& response) {
        ++plainRequests;
        response.set_content(server->good, "application/zip");
    });
    int plainPort = plain.bind_to_any_port("127.0.0.1");
    // listen_after_bind blocks until the server is stopped, so it needs a thread of its own, and
    // the wait below makes sure it accepts requests before the redirect points to it.
    std::thread thread([&plain] { plain.listen_after_bind(); });
    while (!plain.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    server->SetRedirect("http://127.0.0.1:" + std::to_string(plainPort) + "/b/good.bundle");
    Result downgraded;
    auto loader = Loader(server->Url("moved.bundle"), downgraded);
    loader->AllowRestartAfterError(0).SetWaitNetworkReachable(false).LoadAsync();
    RunUntilDone(*loader);
    EXPECT_EQ(downgraded.calls, 1);
    EXPECT_FALSE(downgraded.bundle);
    // The null bundle alone could have other causes; a count of 0 shows that the plain address was
    // not even asked.
    EXPECT_EQ(plainRequests, 0);

    server->SetRedirect(server->Url("good.bundle"));
    Result moved;
    auto again = Loader(server->Url("moved.bundle"), moved);
    again->AllowRestartAfterError(0).SetWaitNetworkReachable(false).LoadAsync();
    RunUntilDone(*again);
    EXPECT_TRUE(moved.bundle);

    // The thread ends only after stop, so joining first would hang. The server's handler uses
    // locals of this case, which must still exist until the thread is gone.
    plain.stop();
    thread.join();
}

TEST_F(LoadAssetBundleTest, WhileATransitionWaitsWithoutANetworkTheLoaderShowsItsPanel)
{
    for (auto name : {"A", "B"}) WriteContent(std::string("Scenes/") + name + ".xml", "<scene/>");
    // The scenes to be loaded are named here as well as written as files.
    WriteContent("Scenes/BuildList.txt", "InitScene\nA\nB\n");
    Engine::SceneManager::LoadScene("A");
    Frames(1);
    // Keeps the stalled request alive for the whole case, so the panel depends on the transition
    // and the network alone.
    Qel::QelSettings::Settings().asset_bundle_request_timeout = 30;
    Result result;
    auto loader = Loader(server->Url("stall.bundle"), result);
    loader->SetWaitNetworkReachable(false).LoadAsync();
    // Makes the next transition wait for this loader. No transition is running yet, so no panel
    // appears.
    loader->LoadForNextScene();
    Frames(2);
    EXPECT_FALSE(Qel::WarningPanel::IsShown());

    Qel::SceneLoaderBase::SwitchToScene("B");
    Frames(5);
    ASSERT_TRUE(Qel::SceneLoaderBase::IsLoadingLevel());
    // The transition is waiting, but the network is still reachable: the panel needs both the wait
    // and the lost connection.
    EXPECT_FALSE(Qel::WarningPanel::IsShown());
    Engine::Device::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    Frames(2);
    EXPECT_TRUE(Qel::WarningPanel::IsShown());
    // The connection coming back closes the panel, although the load itself is still not finished.
    Engine::Device::SetInternetReachability(Engine::NetworkReachability::ViaLocalArea);
    Frames(2);
    EXPECT_FALSE(Qel::WarningPanel::IsShown());

    // Abandoned while its panel is up: the panel goes with it, and the transition goes on.
    Engine::Device::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    Frames(2);
    EXPECT_TRUE(Qel::WarningPanel::IsShown());
    loader->Dispose();
    // Limited to 200 rounds, so a transition that stays stuck fails the check below instead of
    // hanging the run.
    for (int i = 0; i < 200 && Qel::SceneLoaderBase::IsLoadingLevel(); ++i) Frames(1);
    EXPECT_FALSE(Qel::WarningPanel::IsShown());
    EXPECT_FALSE(Qel::SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(result.calls, 0);
}

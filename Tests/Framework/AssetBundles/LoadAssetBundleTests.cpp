#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <map>
#include <thread>

#include "Engine/Device/Device.h"
#include "Engine/Device/DeviceSettings.h"
#include "Engine/Network/Bundle.h"
#include "Engine/Network/BundleCache.h"
#include "Engine/Network/Network.h"
#include "Engine/World/World.h"
#include "Framework/Analytics/AnalyticsManager.h"
#include "Framework/AssetBundles/LoadAssetBundle.h"
#include "Framework/Startup/QelSettings.h"
#include "FrameworkFixture.h"
#include "TestCertificate.h"
#include "TestZip.h"

using Qel::AssetBundles::LoadAssetBundle;

namespace {

// Serves bundles under /b/ over HTTPS on loopback: a good one, a missing one, a failing one,
// rubbish, and one that never answers; it counts the requests per name.
class BundleServer {
public:
    BundleServer(const std::string& certificate, const std::string& key) : server(certificate.c_str(), key.c_str())
    {
        auto zip = Engine::Testing::MakeZip({{"voice.txt", "hello"}});
        good.assign(zip.begin(), zip.end());
        server.Get(R"(/b/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            std::string name = request.matches[1];
            {
                std::lock_guard lock(mutex);
                ++requests[name];
            }
            if (name == "good.bundle") return response.set_content(good, "application/zip");
            if (name == "junk.bundle") return response.set_content("not a zip at all", "application/zip");
            if (name == "fail.bundle") {
                response.status = 500;
                return response.set_content("down", "text/plain");
            }
            if (name == "stall.bundle") {
                while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return;
            }
            response.status = 404;
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~BundleServer()
    {
        stopping = true;
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& name) const
    {
        return "https://127.0.0.1:" + std::to_string(port) + "/b/" + name;
    }
    int Requests(const std::string& name)
    {
        std::lock_guard lock(mutex);
        return requests[name];
    }

    std::string good;

private:
    httplib::SSLServer server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, int> requests;
    std::atomic<bool> stopping{false};
};

}  // namespace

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
        handler = [this](std::string_view, const Qel::AnalyticsFields* fields) {
            if (!fields) return;
            if (auto* v = fields->Find(LoadAssetBundle::analyticsTable)) events.push_back(std::get<std::string>(*v));
        };
        Qel::AnalyticsManager::AddEventHandler(handler);
    }
    void TearDown() override
    {
        Qel::AnalyticsManager::RemoveEventHandler(handler);
        Engine::BundleCache::ClearAll();
        Engine::Device::Shutdown();
        server.reset();
        Engine::Network::Reset();
        FrameworkTest::TearDown();
    }

    struct Result {
        int calls = 0;
        std::shared_ptr<Engine::Bundle> bundle;
    };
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
            Engine::Network::Update();
            Engine::World::Step(1.f / 60, false);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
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
    EXPECT_FALSE(Engine::BundleCache::IsCached("good.bundle", LoadAssetBundle::VersionText({0, 0, 0, 7})));
}

TEST_F(LoadAssetBundleTest, FailuresEndWithoutABundleAfterTheirAttempts)
{
    struct Case {
        const char* name;
        int attempts;
        int expectedRequests;
    };
    // On a desktop player every error costs two attempts.
    for (Case c : {Case{"missing.bundle", 3, 1}, Case{"fail.bundle", 0, 1}, Case{"fail.bundle", 2, 2},
                   Case{"junk.bundle", 0, 1}}) {
        SCOPED_TRACE(std::string(c.name) + " attempts " + std::to_string(c.attempts));
        int before = server->Requests(c.name);
        events.clear();
        Result result;
        auto loader = Loader(server->Url(c.name), result);
        loader->AllowRestartAfterError(c.attempts).SetWaitNetworkReachable(false).LoadAsync();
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
    Qel::QelSettings::Settings().asset_bundle_request_timeout = 1;
    Result result;
    auto loader = Loader(server->Url("stall.bundle"), result);
    loader->AllowRestartAfterError(0).SetWaitNetworkReachable(false).LoadAsync();
    RunUntilDone(*loader);
    EXPECT_EQ(result.calls, 1);
    EXPECT_FALSE(result.bundle);
}

TEST_F(LoadAssetBundleTest, ALocalPathIsReadAsAFile)
{
    auto file = root / "local.bundle";
    std::ofstream(file, std::ios::binary) << server->good;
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
}

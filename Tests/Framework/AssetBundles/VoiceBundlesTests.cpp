// The voice bundles the sound bake packs: served over HTTPS on loopback, they download with the
// versions of their manifest, and load from the cache once the server is gone.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "Engine/Device/Device.h"
#include "Engine/Device/DeviceSettings.h"
#include "Engine/Network/Bundle.h"
#include "Engine/Network/BundleCache.h"
#include "Engine/Network/BundleManifest.h"
#include "Engine/Network/Network.h"
#include "Engine/Storage/Preferences.h"
#include "Framework/AssetBundles/BundlesManager.h"
#include "Framework/AssetBundles/LoadAssetBundle.h"
#include "Framework/AssetBundles/LocalizationBundles.h"
#include "Framework/Languages/Languages.h"
#include "Framework/Localization/InitLocalization.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Framework/Localization/LocalizationStorage.h"
#include "Framework/Startup/QelSettings.h"
#include "FrameworkFixture.h"
#include "LoopbackServer.h"
#include "TestCertificate.h"

using Qel::AssetBundles::LoadAssetBundle;

namespace {

// Takes the voice bundles along their whole way: the bake tool packs them, a loopback server
// offers them over HTTPS, and the game's own loader fetches them under the version hashes of their
// manifest. What was fetched lands in a cache under that version, so stopping the server shows
// which requests the cache can answer alone. Waiting loops must drive both Network::Update() and
// World::Step(), or nothing moves on. Cache, device and network are shared state, which SetUp()
// prepares and TearDown() puts back.
class VoiceBundlesTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        served = root / "server";
        // The quotes keep a path with spaces in one piece for the shell. Normal output is
        // discarded, while error output still reaches the test log.
        std::string command = std::string(ACORN_SOURCE_DIR) + "/Tools/Bake/Sound/bake-sounds --bundles '" +
                              served.string() + "' > /dev/null";
        // A failed assertion in SetUp() keeps the test body from running, so no test goes on
        // without bundles. TearDown() still runs.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        std::filesystem::create_directories(root / "tls");
        // The certificate is issued for the same address that Url() puts in the links, as the host
        // check of HTTPS requires.
        auto certificate = Engine::Testing::MakeTestCertificate((root / "tls").string(), "127.0.0.1");
        // The test certificate has no public authority behind it, so the client is told to accept
        // it before the first request.
        Engine::Network::SetExtraCaFile(certificate.certificateFile);
        server = std::make_unique<Engine::Testing::LoopbackServer>(certificate.certificateFile, certificate.keyFile);
        server->routes.set_mount_point("/", served.string());
        server->Listen();
        // Read after Listen() and kept in a field of its own, because tests go on building URLs
        // after StopServer() has destroyed the server.
        port = server->Port();
        // A copy left by an earlier run would let a fetch succeed without the server.
        Engine::BundleCache::ClearAll();
        std::string error;
        ASSERT_TRUE(Engine::Device::Init("phone", Engine::DeviceSettings{}, error)) << error;
    }
    void TearDown() override
    {
        StopServer();
        Engine::BundleCache::ClearAll();
        Engine::Device::Shutdown();
        Engine::Network::Reset();
        FrameworkTest::TearDown();
    }
    // A second call does nothing, which TearDown() relies on when the test has already stopped the
    // server.
    void StopServer() { server.reset(); }
    std::string Url(const std::string& name) const
    {
        return "https://127.0.0.1:" + std::to_string(port) + "/AndroidBundles/" + name;
    }
    // Loads one bundle to the end and returns it, or null if the load failed or 15 seconds went
    // by. The caller chooses the hash, and with it the version that the cache is asked for.
    std::shared_ptr<Engine::Bundle> Fetch(const std::string& name, const Engine::BundleManifest::Hash& hash)
    {
        std::shared_ptr<Engine::Bundle> result;
        auto loader = std::make_shared<LoadAssetBundle>(Url(name));
        // No restarts and no waiting for the network: a load that cannot succeed ends promptly
        // instead of lasting until the time limit. The fetches made after StopServer() count on
        // this.
        loader->SetHash(hash).AllowRestartAfterError(0).SetWaitNetworkReachable(false).AllowUpdateApp(false);
        loader->OnComplete([&](std::shared_ptr<Engine::Bundle> b) { result = std::move(b); });
        loader->LoadAsync();
        // The limit is in real time on a steady clock, since the transfer does not follow the
        // simulated frames.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!loader->isDone() && std::chrono::steady_clock::now() < end) {
            Engine::Network::Update();
            Engine::World::Step(1.f / 60, false);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(loader->isDone());
        return result;
    }

    std::filesystem::path served;
    std::unique_ptr<Engine::Testing::LoopbackServer> server;
    int port = 0;
};

TEST_F(VoiceBundlesTest, EachLanguageAndTheSharedSoundsComeFromTheServerThenFromTheCache)
{
    // The manifest is what supplies the versions, so its own has to come from elsewhere; a made-up
    // hash serves.
    auto manifestBundle = Fetch("AndroidBundles", {0, 0, 0, 1});
    ASSERT_TRUE(manifestBundle);
    std::string error;
    auto manifest = Engine::BundleManifest::FromBundle(*manifestBundle, &error);
    ASSERT_TRUE(manifest) << error;
    EXPECT_EQ(manifest->GetAllAssetBundles(),
              (std::vector<std::string>{"english.locale", "russian.locale", "nonlanguage.locale"}));

    for (const char* name : {"english.locale", "russian.locale"}) {
        SCOPED_TRACE(name);
        auto hash = manifest->GetAssetBundleHash(name);
        ASSERT_TRUE(hash);
        // The manifest's hash becomes the version in the cache, where the fetch after StopServer()
        // finds it again.
        auto bundle = Fetch(name, *hash);
        ASSERT_TRUE(bundle);
        EXPECT_TRUE(bundle->ReadBytes("qel_rateme_dialogue.ogg")) << "the rate-me line is in every language";
        EXPECT_TRUE(bundle->ReadBytes("6wj-44.ogg"));
    }
    auto shared = Fetch("nonlanguage.locale", *manifest->GetAssetBundleHash("nonlanguage.locale"));
    ASSERT_TRUE(shared);
    EXPECT_FALSE(shared->ReadBytes("qel_rateme_dialogue.ogg")) << "spoken lines are not shared";

    // From here on the cache alone can answer. It holds english.locale because the loop above
    // fetched it with this same hash.
    StopServer();
    auto cached = Fetch("english.locale", *manifest->GetAssetBundleHash("english.locale"));
    ASSERT_TRUE(cached) << "with the server gone the cached version loads";
    EXPECT_TRUE(cached->ReadBytes("qel_rateme_dialogue.ogg"));
    // The name is known and just the version differs, so a match needs both.
    EXPECT_FALSE(Fetch("english.locale", {0, 0, 0, 99})) << "another version is not in the cache";
}

// Bakes twice into one folder and compares the manifests. Since a new version counts as absent
// from the cache, versions that changed without the sounds changing would cause needless
// downloads.
TEST_F(VoiceBundlesTest, PackingTheSameSoundsAgainKeepsTheirVersions)
{
    // Opens the file anew on each call, so the second call sees what the second bake wrote. A
    // missing bundle or entry gives an empty string.
    auto read = [&] {
        auto bundle = Engine::Bundle::OpenFile((served / "AndroidBundles" / "AndroidBundles").string());
        EXPECT_TRUE(bundle);
        return bundle ? bundle->ReadText(Engine::BundleManifest::entryName).value_or("") : std::string();
    };
    std::string first = read();
    std::string command =
        std::string(ACORN_SOURCE_DIR) + "/Tools/Bake/Sound/bake-sounds --bundles '" + served.string() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(read(), first);
    // Two empty strings would also be equal; parsing shows that a real manifest was compared.
    EXPECT_TRUE(Engine::BundleManifest::Parse(first));
}

// One start of the game with bundles on: the bundle storage installed, run until its language is ready.
Qel::AssetBundles::LocalizationBundles& StartWithBundles(const std::string& root)
{
    std::string error;
    // EXPECT is used because ASSERT returns without a value, which a function returning a
    // reference does not allow.
    EXPECT_TRUE(Engine::Device::Init("phone", Engine::DeviceSettings{}, error)) << error;
    auto& settings = Qel::QelSettings::Settings();
    settings.asset_bundle_storage_enabled = true;
    settings.global_bundle_storage_path = root;
    // The local pointer ends with this function, so the reference returned depends on the manager
    // holding on to the storage.
    auto storage = std::make_shared<Qel::AssetBundles::LocalizationBundles>();
    Qel::LocalizationManager::Initialize(storage, Languages::Language::None);
    storage->Start();
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The loop also ends after 20 seconds without success, so callers check IsLanguageReady()
    // themselves.
    while (!storage->IsLanguageReady() && std::chrono::steady_clock::now() < end) {
        Engine::Network::Update();
        Engine::World::Step(1.f / 60, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return *storage;
}

TEST_F(VoiceBundlesTest, WithBundlesOnTheVoicesComeFromTheServerAndNextTimeFromTheCache)
{
    // SetUp() has already started the device, and StartWithBundles() starts it again as a game
    // launch would.
    Engine::Device::Shutdown();
    std::string root = "https://127.0.0.1:" + std::to_string(port) + "/";
    auto& storage = StartWithBundles(root);
    ASSERT_TRUE(storage.IsLanguageReady());
    // The storage was started with None as its language, and settles on English.
    EXPECT_EQ(storage.TargetLanguage(), Languages::Language::English);
    EXPECT_TRUE(Qel::LocalizationManager::GetSound("qel_rateme_dialogue"));
    // The language counts as ready without waiting for the shared sounds, so they get up to 200
    // further steps.
    for (int i = 0; i < 200 && storage.NonlanguageSounds().empty(); ++i) {
        Engine::Network::Update();
        Engine::World::Step(1.f / 60, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(storage.NonlanguageSounds().empty()) << "the shared sounds came too";

    // The developer menu's reload loads what was loaded afresh (here from the cache) while the
    // scene reloads: its transition waits for the bundles.
    WriteContent("Scenes/Voices.xml", "<scene/>");
    WriteContent("Scenes/BuildList.txt", "InitScene\nVoices\n");
    Engine::SceneManager::LoadScene("Voices");
    Frames(1);
    auto& language = Qel::AssetBundles::BundlesManager::GetBundle(0);
    // Kept for comparison. isLoaded() may still be true from before the reload, so the loop below
    // also waits for a different bundle.
    auto before = language.loadedBundle();
    ASSERT_TRUE(before);
    Qel::AssetBundles::BundlesManager::ReloadAllBundlesAndScene();
    for (int i = 0; i < 600 && (!language.isLoaded() || language.loadedBundle() == before); ++i) {
        Engine::Network::Update();
        Engine::World::Step(1.f / 60, false);
    }
    EXPECT_TRUE(language.isLoaded());
    EXPECT_NE(language.loadedBundle(), before);

    // The next start finds the server gone and reads the same bundles from the cache.
    StopServer();
    // Device and world are shut down to imitate a new launch. The cache is left as it is, because
    // it has to supply the bundles this time.
    Engine::Device::Shutdown();
    Engine::World::Shutdown();
    auto& again = StartWithBundles(root);
    ASSERT_TRUE(again.IsLanguageReady());
    EXPECT_TRUE(Qel::LocalizationManager::GetSound("qel_rateme_dialogue"));
}

TEST_F(VoiceBundlesTest, WhenNothingArrivesTheGameGoesOnSilentlyInTheMainLanguage)
{
    // SetUp() emptied the cache, so with the server stopped before the first download there is no
    // source left.
    StopServer();
    Engine::Device::Shutdown();
    int told = 0;
    // Subscribed before the start, so that an announcement made during it would be counted.
    Qel::Localization::LocalizationStorage::OnLanguageLoaded() += [&](Languages::Language) { ++told; };
    auto& storage = StartWithBundles("https://127.0.0.1:" + std::to_string(port) + "/");
    // A failed download has to end the waiting as well, or the game would be held up by sounds it
    // can do without.
    ASSERT_TRUE(storage.IsLanguageReady()) << "ready, so the game is playable";
    EXPECT_EQ(storage.GetLoadedLang(), Languages::GetMainLanguage());
    EXPECT_FALSE(Qel::LocalizationManager::GetSound("qel_rateme_dialogue"));
    EXPECT_EQ(told, 0) << "a language without its clips is not announced";
    EXPECT_FALSE(Engine::Preferences::HasKey(Languages::currentLanguagePref)) << "nor saved";

    // Asking for the failed language again starts a fresh download.
    storage.InitLanguage(Languages::GetMainLanguage());
    // Looked at without a step in between: the loader that failed would be done by now, so an
    // unfinished one is new.
    auto* loader = Qel::AssetBundles::BundlesManager::GetBundle(0).Loader();
    ASSERT_NE(loader, nullptr);
    EXPECT_FALSE(loader->isDone());
}

TEST_F(VoiceBundlesTest, OnTheDesktopTheBundleStorageStaysAway)
{
    // The setting alone is not enough. Without the phone device Current() stays null, though a
    // storage for the shipped voices is installed.
    Engine::Device::Shutdown();
    Qel::QelSettings::Settings().asset_bundle_storage_enabled = true;
    Qel::Localization::InitLocalization::Init();
    EXPECT_EQ(Qel::AssetBundles::LocalizationBundles::Current(), nullptr);
    EXPECT_NE(Qel::LocalizationManager::Storage(), nullptr) << "the shipped voices are used";
}

}  // namespace

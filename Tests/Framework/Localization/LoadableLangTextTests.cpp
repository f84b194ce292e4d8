/*
 * Drives the language table loader against a real HTTPS server on loopback, whose answer depends
 * on the language asked for: a good table, broken JSON, an error status, silence or a cut
 * connection. The fixture issues a certificate, makes the network accept it, starts the server and
 * builds loaders whose callback writes into an Answer. Each test then starts a load and pumps
 * network and world until the loader reports done. The request counter tells a download from a
 * cache read, and the existence of the cache file tells what was kept.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <utility>

#include "Engine/Network/Network.h"
#include "Engine/Storage/Files.h"
#include "Engine/World/World.h"
#include "Framework/Localization/LoadableLangText.h"
#include "Framework/Localization/LocalizationText.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Startup/QelSettingsData.h"
#include "FrameworkFixture.h"
#include "LoopbackServer.h"
#include "TestCertificate.h"

using Languages::Language;
using Qel::PathInfo;
using Qel::TextFormat;
using Qel::Localization::LoadableLangText;
using Qel::Localization::LocalizationText;

namespace {

// Serves text tables under /tables/ over HTTPS on the loopback interface and counts the requests.
class TableServer {
public:
    // The routes are registered before Listen, so the first request already finds its handler.
    TableServer(const std::string& certificate, const std::string& key) : https(certificate, key)
    {
        // One request per connection: no connection is kept open for reuse between loads.
        https.routes.set_keep_alive_max_count(1);
        https.routes.Get(R"(/tables/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            // Counted before the name is looked at, so requests that end in an error count as
            // well.
            ++requests;
            std::string name = request.matches[1];
            if (name == "Textenglish.json")
                return response.set_content(R"({"data":[{"key":"k","text":"v"}]})", "application/json");
            if (name == "Textgerman.json") return response.set_content("{\"data\":[", "application/json");
            if (name == "Textrussian.json") {
                response.status = 500;
                return response.set_content("down", "text/plain");
            }
            // Holds the request open until the server is stopping, so the client has to give up by
            // its own timeout. The Stopping check is what lets this handler return at shutdown.
            if (name == "Textitalian.json") {
                while (!https.Stopping()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return;
            }
            if (name == "Textspanish.json") {
                // Announces a whole table, sends a piece of it and hangs up.
                return response.set_content_provider(64, "application/json",
                                                     [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                                         // The first call comes with offset 0 and sends the
                                                         // piece; the next has a larger offset and returns
                                                         // false, which breaks the transfer off short of the
                                                         // announced 64 bytes.
                                                         if (offset > 0) return false;
                                                         sink.write(R"({"data":[{"key")", 16);
                                                         return true;
                                                     });
            }
            response.status = 404;
        });
        https.Listen();
    }
    // Ends in "Text" with no language or extension. The loader appends both, so English asks for
    // /tables/Textenglish.json.
    std::string Root() const { return https.Origin() + "/tables/Text"; }

    // Atomic because the handlers raise it on server threads while the test thread reads it.
    std::atomic<int> requests{0};

private:
    Engine::Testing::LoopbackServer https;  // last, so that it stops before the rest goes
};

}  // namespace

class LoadableLangTextTest : public FrameworkTest {
protected:
    // The certificate has to exist first: its file goes to the network as an extra CA, so that the
    // client accepts the server, and then to the server together with the key.
    void SetUp() override
    {
        FrameworkTest::SetUp();
        std::filesystem::create_directories(root / "tls");
        auto certificate = Engine::Testing::MakeTestCertificate((root / "tls").string(), "127.0.0.1");
        Engine::Network::SetExtraCaFile(certificate.certificateFile);
        server = std::make_unique<TableServer>(certificate.certificateFile, certificate.keyFile);
    }
    // The server goes first, which also releases a handler that is still holding a request; then
    // the network state is cleared, and the base fixture comes last.
    void TearDown() override
    {
        server.reset();
        Engine::Network::Reset();
        FrameworkTest::TearDown();
    }
    // What the loader's callback reported. The call count shows both a callback that did not come
    // and one that came twice.
    struct Answer {
        int calls = 0;
        bool ok = false;
        std::shared_ptr<LocalizationText> table;
    };
    // The callback keeps a reference to the answer, so the answer must outlive the loader. The
    // tests declare it first for that reason.
    std::shared_ptr<LoadableLangText> Loader(Language lang, Answer& answer,
                                             TextFormat format = TextFormat::JsonSingleRoot)
    {
        return std::make_shared<LoadableLangText>(
            PathInfo{server->Root(), ""}, format,
            [&answer](std::shared_ptr<LocalizationText> t, bool ok, Language) {
                ++answer.calls;
                answer.ok = ok;
                answer.table = std::move(t);
            },
            lang);
    }
    // Nothing advances by itself here: each pass updates the network and steps the world by a
    // sixtieth of a second. The five second limit is real time and ends a hung load. A failed
    // ASSERT leaves just this helper, and the calling test goes on.
    static void RunUntilDone(LoadableLangText& loader)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!loader.isDone() && std::chrono::steady_clock::now() < end) {
            Engine::Network::Update();
            Engine::World::Step(1.f / 60, false);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(loader.isDone());
    }
    std::unique_ptr<TableServer> server;
};

TEST_F(LoadableLangTextTest, DownloadsOnceThenReadsTheCache)
{
    std::string cache = LoadableLangText::GetCachePath(server->Root() + "english");
    // The file name is the last part of the address plus the application version, so tables cached
    // under another version are not picked up.
    EXPECT_EQ(cache, Engine::Folders::TemporaryCachePath() + "/CachedText/Textenglish" +
                         std::string(Qel::QelSettingsData::AppVersion()) + ".t");
    Answer first;
    auto loader = Loader(Language::English, first);
    EXPECT_TRUE(loader->IsValidURL());
    loader->LoadAsync();
    RunUntilDone(*loader);
    ASSERT_EQ(first.calls, 1);
    EXPECT_TRUE(first.ok);
    EXPECT_EQ(*first.table->Find("k"), "v");
    EXPECT_TRUE(std::filesystem::exists(cache));

    Answer second;
    auto again = Loader(Language::English, second);
    again->LoadAsync();
    RunUntilDone(*again);
    EXPECT_TRUE(second.ok);
    // Still one request: the second loader was served from the cache file.
    EXPECT_EQ(server->requests, 1);

    // A damaged cache file is deleted and the table fetched anew.
    std::ofstream(cache) << "{broken";
    Answer third;
    auto fresh = Loader(Language::English, third);
    fresh->LoadAsync();
    RunUntilDone(*fresh);
    EXPECT_TRUE(third.ok);
    EXPECT_EQ(server->requests, 2);
    // The damaged file has been replaced by the downloaded text, whose first eight characters are
    // compared.
    EXPECT_EQ(Engine::Files::ReadText(cache).substr(0, 8), "{\"data\":");
}

TEST_F(LoadableLangTextTest, BadAnswersFailAndAreNotCached)
{
    // Rubbish, a server error, a missing table, a server that never answers, one that cuts off.
    Qel::QelSettings::Settings().asset_bundle_request_timeout = 1;
    // French has no branch in the server and gets the 404. Italian runs into the one second
    // timeout set above, well inside the five seconds RunUntilDone allows.
    for (Language lang :
         {Language::German, Language::Russian, Language::French, Language::Italian, Language::Spanish}) {
        Answer answer;
        auto loader = Loader(lang, answer);
        loader->LoadAsync();
        RunUntilDone(*loader);
        EXPECT_EQ(answer.calls, 1) << Qel::EnumName(lang);
        EXPECT_FALSE(answer.ok);
        EXPECT_EQ(answer.table, nullptr);
        EXPECT_FALSE(std::filesystem::exists(LoadableLangText::GetCachePath(loader->identifier())));
    }
}

TEST_F(LoadableLangTextTest, ResourcesUnsupportedFormatsAndUnsafeNames)
{
    WriteContent("LanguageText/Textenglish.xml",
                 "<LocalizationText><data><LocalTextData><key>a</key><text>b</text></LocalTextData></data>"
                 "</LocalizationText>");
    Answer answer;
    // Built directly because Loader points at the server, while this path leads to the content
    // written above.
    auto loader = std::make_shared<LoadableLangText>(
        Qel::QelSettings::Settings().localized_text_path, TextFormat::XmlSingleRoot,
        [&answer](std::shared_ptr<LocalizationText> t, bool ok, Language) {
            ++answer.calls;
            answer.ok = ok;
            answer.table = std::move(t);
        },
        Language::English);
    EXPECT_EQ(loader->identifier(), "LanguageText/Textenglish");
    loader->LoadAsync();
    RunUntilDone(*loader);
    EXPECT_TRUE(answer.ok);
    EXPECT_EQ(*answer.table->Find("a"), "b");

    Answer none;
    // The format is refused on construction, as the error is logged before LoadAsync. The loader
    // still becomes done, but its callback is not called.
    auto refused = Loader(Language::English, none, TextFormat::Obsolete);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "LoadableLangText are not supported text format Obsolete"));
    refused->LoadAsync();
    RunUntilDone(*refused);
    EXPECT_EQ(none.calls, 0);

    // A last part of ".." or an empty one gives no usable file name, so the cache path is empty.
    EXPECT_EQ(LoadableLangText::GetCachePath("https://host/tables/.."), "");
    EXPECT_EQ(LoadableLangText::GetCachePath("https://host/"), "");
}

/*
 * Runs WebRequest and Network against a real HTTPS server on the loopback interface. The suite
 * shares one server and its certificate, while every test trusts that certificate anew and ends
 * with Network::Reset. Requests are started with Send and brought forward by calls to
 * Network::Update, mostly through RunUntilDone, so completion callbacks run on the test's own
 * thread. Error cases check the status and often the message too, so that a request failing for
 * the wrong reason does not pass.
 */
#include "Engine/Core/Log.h"
#include "Engine/Network/Network.h"
#include "Engine/Network/WebRequest.h"
#include "TemporaryHome.h"
#include "TestCertificate.h"
#include "TestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

using namespace Engine;

namespace {

// One server for all tests: making certificates and threads per test would only slow them down.
class WebRequestTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        home = new Testing::TemporaryHome;
        certificate = Testing::MakeTestCertificate(home->path, "127.0.0.1");
        server = new Testing::TestServer(certificate.certificateFile, certificate.keyFile);
    }
    static void TearDownTestSuite()
    {
        delete server;
        delete home;
    }
    void SetUp() override
    {
        // The server's certificate is its own authority, so the client is given it as one. This is
        // repeated for each test because CertificatesAreVerified sets other files.
        Network::SetExtraCaFile(certificate.certificateFile);
        Log::ResetProblemCount();
    }
    // Also puts the count of started requests back to 0, which
    // CountsTheRequestsSentSinceTheRunBegan expects at its start.
    void TearDown() override { Network::Reset(); }

    // Frames until the request is done, with a deadline so that a fault fails instead of hanging.
    static int RunUntilDone(const WebRequest& request, const std::function<void()>& eachFrame = {})
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int frames = 0;
        // Reaching the deadline also just ends the loop, so callers must check the status
        // themselves.
        while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) {
            Network::Update();
            // Runs after the update, so it sees this frame's state, including that of the frame in
            // which the request finishes.
            if (eachFrame) eachFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++frames;
        }
        // One more update delivers a callback still due, as when eachFrame aborted the request and
        // thereby ended the loop.
        Network::Update();
        return frames;
    }

    static inline Testing::TemporaryHome* home = nullptr;
    static inline Testing::TestCertificate certificate;
    static inline Testing::TestServer* server = nullptr;
};

}  // namespace

// The count that lets a run prove it stayed offline: every request that went out, finished or not.
TEST_F(WebRequestTest, CountsTheRequestsSentSinceTheRunBegan)
{
    EXPECT_EQ(Network::StartedRequests(), 0);
    WebRequest first(server->Url("/hello")), second(server->Url("/missing"));
    first.Send();
    second.Send();
    RunUntilDone(first);
    // The second request may have finished while the first was awaited; then this only makes the
    // closing update.
    RunUntilDone(second);
    EXPECT_EQ(Network::RunningRequests(), 0);
    EXPECT_EQ(Network::StartedRequests(), 2);
    Network::Reset();
    EXPECT_EQ(Network::StartedRequests(), 0);
}

TEST_F(WebRequestTest, GetsTextHeadersAndCode)
{
    WebRequest request(server->Url("/hello"));
    int calls = 0;
    request.OnComplete([&](const WebRequest& done) {
        ++calls;
        // The callback must get the request itself, not a copy.
        EXPECT_EQ(&done, &request);
    });
    request.Send();
    // Send alone makes it Running, before any update.
    EXPECT_EQ(request.Status(), WebRequestStatus::Running);
    RunUntilDone(request);

    EXPECT_EQ(request.Status(), WebRequestStatus::Succeeded) << request.Error();
    EXPECT_EQ(request.ResponseCode(), 200);
    EXPECT_EQ(request.Text(), "Hello from the wood");
    EXPECT_EQ(request.Bytes().size(), request.Text().size());
    // Header names ignore case in HTTP, so a lower-case name must find the header however the
    // server spells it.
    EXPECT_EQ(request.ResponseHeader("x-acorn"), "acorn");
    EXPECT_EQ(request.ResponseHeader("Content-Type"), "text/plain");
    EXPECT_EQ(request.Error(), "");
    EXPECT_EQ(request.Progress(), 1.0f);
    EXPECT_EQ(calls, 1);
    // A further update must not call back a second time.
    Network::Update();
    EXPECT_EQ(calls, 1);
}

TEST_F(WebRequestTest, SendsHeadersAndFollowsRedirects)
{
    WebRequest echo(server->Url("/echo"));
    echo.SetHeader("X-Token", "seed-42");
    echo.Send();
    // Sent while the first is still under way, so two requests run side by side.
    WebRequest moved(server->Url("/moved"));
    moved.Send();
    RunUntilDone(echo);
    RunUntilDone(moved);
    EXPECT_EQ(echo.Text(), "seed-42");
    EXPECT_EQ(moved.ResponseCode(), 200);
    EXPECT_EQ(moved.Text(), "Hello from the wood");
    EXPECT_EQ(moved.ResponseHeader("Location"), "") << "only the last answer's headers are kept";
}

TEST_F(WebRequestTest, MissingPageIsAnHttpErrorWithItsCode)
{
    WebRequest request(server->Url("/nothing-here"));
    request.Send();
    RunUntilDone(request);
    // A 404 is still a full answer from the server, so it is told apart from ConnectionError and
    // keeps its code.
    EXPECT_EQ(request.Status(), WebRequestStatus::HttpError);
    EXPECT_EQ(request.ResponseCode(), 404);
    EXPECT_FALSE(request.IsSucceeded());
    EXPECT_NE(request.Error().find("404"), std::string::npos) << request.Error();
}

// If an update waited for the answer, this test would get stuck in its loop, since the release
// comes only after the 20 frames.
TEST_F(WebRequestTest, UpdateNeverWaitsForTheServer)
{
    WebRequest request(server->Url("/wait"));
    request.Send();
    // The server holds its answer back: every frame must still come back with the request running.
    for (int frame = 0; frame < 20; ++frame) {
        Network::Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(request.Status(), WebRequestStatus::Running);
    // The server is shared and offers no call to take a release back, so a later test should not
    // count on /wait holding its answer.
    server->Release();
    RunUntilDone(request);
    EXPECT_EQ(request.Text(), "waited");
}

TEST_F(WebRequestTest, TimeLimitEndsTheRequest)
{
    WebRequest request(server->Url("/stall"));
    // The server stays silent on /stall while it runs, so only this limit of 0.2 s can end the
    // request, well before the 20 s deadline of RunUntilDone.
    request.SetTimeout(0.2f);
    request.Send();
    RunUntilDone(request);
    EXPECT_EQ(request.Status(), WebRequestStatus::TimedOut);
    EXPECT_FALSE(request.Error().empty());
    EXPECT_EQ(request.Text(), "");
}

TEST_F(WebRequestTest, ProgressRisesToOneWithTheBytes)
{
    WebRequest request(server->Url("/big"));
    request.Send();
    std::vector<float> seen;
    RunUntilDone(request, [&] { seen.push_back(request.Progress()); });

    ASSERT_TRUE(request.IsSucceeded()) << request.Error();
    EXPECT_EQ(request.DownloadedBytes(), static_cast<std::int64_t>(Testing::TestServer::bigSize));
    EXPECT_EQ(request.ContentLength(), static_cast<std::int64_t>(Testing::TestServer::bigSize));
    // Equal neighbours are allowed, as many frames pass without new bytes; only a step backwards
    // fails.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // At least one value strictly between 0 and 1 shows that progress follows the bytes instead of
    // jumping at the end.
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0.0f && p < 1.0f; }));
    EXPECT_EQ(request.Progress(), 1.0f);
}

TEST_F(WebRequestTest, AbortEndsAtOnceAndCallsBackOnTheNextUpdate)
{
    WebRequest request(server->Url("/big"));
    int calls = 0;
    request.OnComplete([&](const WebRequest&) { ++calls; });
    request.Send();
    RunUntilDone(request, [&] {
        // Waiting for the first bytes makes sure the transfer is cut in the middle, not before it
        // began.
        if (request.DownloadedBytes() > 0 && !request.IsDone()) request.Abort();
    });
    EXPECT_EQ(request.Status(), WebRequestStatus::Aborted);
    // Abort makes the request done at once, which ends the loop; the closing update in
    // RunUntilDone then makes this one call.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Network::RunningRequests(), 0);
    const auto bytes = request.DownloadedBytes();
    Network::Update();
    // No bytes may trickle in after the abort.
    EXPECT_EQ(request.DownloadedBytes(), bytes);
    EXPECT_EQ(calls, 1);
}

TEST_F(WebRequestTest, CertificatesAreVerified)
{
    struct Case {
        const char* what;
        std::string host;  // the name the server's certificate is made for
        bool trusted;      // whether the client is given that certificate as an authority
        const char* reason;
    };
    // Each case breaks just one check: the first has the right host but an unknown authority, the
    // second a known authority but the wrong host.
    const Case cases[] = {
        {"an authority the client does not know", "127.0.0.1", false, "self-signed"},
        {"a trusted certificate for another host", "other.invalid", true, "host name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Testing::TemporaryHome folder;
        const auto other = Testing::MakeTestCertificate(folder.path, c.host);
        // Declared after the folder and before the request, so the request goes first, then the
        // server, then the folder with the certificate files.
        Testing::TestServer impostor(other.certificateFile, other.keyFile);
        Network::SetExtraCaFile(c.trusted ? other.certificateFile : "");
        WebRequest request(impostor.Url("/hello"));
        request.Send();
        RunUntilDone(request);
        EXPECT_EQ(request.Status(), WebRequestStatus::ConnectionError);
        EXPECT_EQ(request.Text(), "");
        // The message must name the check that failed, or any other connection fault would pass as
        // well.
        EXPECT_NE(request.Error().find(c.reason), std::string::npos) << request.Error();
    }
}

TEST_F(WebRequestTest, OnlyWebAddressesAreFetched)
{
    // The file address names a path that exists on many Linux systems, so the empty text below
    // matters: nothing may be read from disk.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "not a url"}) {
        SCOPED_TRACE(url);
        WebRequest request(url);
        request.Send();
        RunUntilDone(request);
        EXPECT_EQ(request.Status(), WebRequestStatus::ConnectionError);
        EXPECT_EQ(request.Text(), "");
    }
}

// One callback destroys the very request that is calling it, so the request must not be touched
// after the call. The other throws, and the exception must end as one logged problem instead of
// leaving Update.
TEST_F(WebRequestTest, CallbacksMayFailOrDestroyTheirRequest)
{
    std::optional<WebRequest> owned(std::in_place, server->Url("/hello"));
    owned->OnComplete([&](const WebRequest&) { owned.reset(); });
    owned->Send();
    WebRequest throwing(server->Url("/hello"));
    throwing.OnComplete([](const WebRequest&) { throw std::runtime_error("the script broke"); });
    throwing.Send();
    // RunUntilDone holds a reference to its request, which would dangle once the callback resets
    // the optional, hence a loop of its own.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((owned || !throwing.IsDone()) && std::chrono::steady_clock::now() < deadline) Network::Update();
    Network::Update();
    EXPECT_FALSE(owned.has_value());
    // Only the throwing callback counts, as SetUp set the count to 0.
    EXPECT_EQ(Log::ProblemCount(), 1);

    // A request destroyed before it finishes is never called back.
    bool called = false;
    {
        WebRequest dropped(server->Url("/big"));
        dropped.OnComplete([&](const WebRequest&) { called = true; });
        dropped.Send();
        Network::Update();
    }
    // Destroying the request ends its transfer at once, without another update.
    EXPECT_EQ(Network::RunningRequests(), 0);
    for (int frame = 0; frame < 5; ++frame) Network::Update();
    EXPECT_FALSE(called);
}

// The request is moved while running, so the network side must follow it to its new address. The
// vector gets one element and never grows again, which keeps that address valid for the
// comparison.
TEST_F(WebRequestTest, AMovedRequestCallsBackWithItsNewOwner)
{
    std::vector<WebRequest> requests;
    const WebRequest* seen = nullptr;
    WebRequest request(server->Url("/hello"));
    request.OnComplete([&](const WebRequest& done) { seen = &done; });
    request.Send();
    requests.push_back(std::move(request));
    RunUntilDone(requests.back());
    EXPECT_EQ(seen, &requests.back());
    EXPECT_EQ(requests.back().Text(), "Hello from the wood");
}

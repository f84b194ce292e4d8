#pragma once
// An HTTPS server on the loopback interface for the network tests, on a port of its own, with the
// few routes the tests need.

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace Engine::Testing {

class TestServer {
public:
    // How many bytes /big sends, in slow pieces, with its length announced.
    static constexpr std::size_t bigSize = 1 << 20;

    // The server presents this certificate and key.
    TestServer(const std::string& certificateFile, const std::string& keyFile, std::string bundleBytes = {});
    ~TestServer();

    // For example Url("/hello") gives https://127.0.0.1:<port>/hello.
    std::string Url(const std::string& path) const;
    // Lets the answers of /wait go out; /stall answers only when the server stops.
    void Release() { released = true; }

private:
    std::unique_ptr<httplib::SSLServer> server;
    std::thread thread;
    int port = 0;
    std::string bundle;
    std::atomic<bool> released{false};
    std::atomic<bool> stopping{false};
};

}  // namespace Engine::Testing

#pragma once
// An HTTPS server on the loopback interface for a test that serves routes of its own: the test
// sets them on `routes`, then Listen takes a free port and serves on a thread until Stop or the
// end of the server.

#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace Engine::Testing {

class LoopbackServer {
public:
    // The server presents this certificate and key.
    LoopbackServer(const std::string& certificateFile, const std::string& keyFile)
        : routes(certificateFile.c_str(), keyFile.c_str())
    {
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() { Stop(); }

    void Listen()
    {
        port_ = routes.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { routes.listen_after_bind(); });
        // Stopping a server that has not begun to listen would wait for ever.
        while (!routes.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Ends the answers that wait for Stopping, then the server.
    void Stop()
    {
        stopping_ = true;
        if (!thread_.joinable()) return;
        routes.stop();
        thread_.join();
    }
    bool Stopping() const { return stopping_; }
    int Port() const { return port_; }
    // https://127.0.0.1:<port>, to which a route's path is added.
    std::string Origin() const { return "https://127.0.0.1:" + std::to_string(port_); }

    httplib::SSLServer routes;

private:
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
};

}  // namespace Engine::Testing

/*
 * Runs an HTTPS server on the loopback interface with a fixed set of routes for the network tests:
 * plain answers, an echo of a header, a redirect, answers that hang or trickle, and a bundle. The
 * constructor registers the routes, binds a free port and starts the serving thread. The slow
 * handlers watch the stopping flag, which the destructor sets first, so that shutdown need not
 * wait for them.
 */
#include "TestServer.h"

#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace Engine::Testing {

TestServer::TestServer(const std::string& certificateFile, const std::string& keyFile, std::string bundleBytes)
    : server(std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str())),
      bundle(std::move(bundleBytes))
{
    // A certificate or key that cannot be loaded shows up here, before a port is taken or a thread
    // started.
    if (!server->is_valid()) throw std::runtime_error("the test server cannot use its certificate");
    // A connection kept open for the next request would hold the server's shutdown for seconds.
    server->set_keep_alive_max_count(1);
    server->Get("/hello", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("X-Acorn", "acorn");
        response.set_content("Hello from the wood", "text/plain");
    });
    server->Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_header_value("X-Token"), "text/plain");
    });
    server->Get("/moved",
                [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/hello"); });
    // Holds its answer until released is set, or until shutdown. /stall below does not look at
    // released, so a client gets no answer from it while the server runs.
    server->Get("/wait", [this](const httplib::Request&, httplib::Response& response) {
        while (!released && !stopping) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        response.set_content("waited", "text/plain");
    });
    server->Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
        while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        response.set_content("too late", "text/plain");
    });
    // Sends bigSize bytes in pieces of at most 16384 with a pause before each, so the transfer
    // lasts long enough to be watched or cut off. The last piece is only what remains: with 20000
    // bytes in all, the second holds 3616. Returning false breaks off the answer at shutdown.
    server->Get("/big", [this](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(bigSize, "application/octet-stream",
                                      [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          if (stopping) return false;
                                          std::this_thread::sleep_for(std::chrono::milliseconds(2));
                                          const std::string piece(std::min<std::size_t>(16384, bigSize - offset), 'b');
                                          return sink.write(piece.data(), piece.size());
                                      });
    });
    server->Get("/bundles/voices_en", [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(bundle, "application/zip");
    });
    // Binding happens here and not on the thread, so the port is known, and a failure can be
    // thrown to the caller, before serving begins.
    port = server->bind_to_any_port("127.0.0.1");
    if (port <= 0) throw std::runtime_error("the test server cannot bind");
    thread = std::thread([this] { server->listen_after_bind(); });
    // Stopping a server that has not begun to listen is a no-op, and the join would wait for ever:
    // a test that never calls the server could end before its thread listens.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestServer::~TestServer()
{
    // The flag must be set before the join: a handler still waiting in /stall would otherwise keep
    // the thread from ending.
    stopping = true;
    server->stop();
    thread.join();
}

std::string TestServer::Url(const std::string& path) const
{
    return "https://127.0.0.1:" + std::to_string(port) + path;
}

}  // namespace Engine::Testing

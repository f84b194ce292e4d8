/*
 * Runs an HTTPS server on a background thread, and separately can hold a loopback port that
 * refuses connections. Start prepares the certificate, the answering rule and the port on the
 * calling thread, and only then hands the server to its thread. The request logger runs on the
 * server's own threads, which is why the counters it shares with the caller are atomic.
 */
#include "BundleServer.h"

#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <exception>

#include "TestCertificate.h"

namespace Playtest {

// Defined here because destroying the unique_ptr needs the full SSLServer type, which the header
// only declares.
BundleServer::BundleServer() = default;

BundleServer::~BundleServer()
{
    Stop();
}

bool BundleServer::Start(const std::filesystem::path& served, Answer answer, const std::filesystem::path& tlsFolder,
                         std::string& error)
{
    if (answer == Answer::Files && !std::filesystem::is_directory(served)) {
        error = "there are no packed bundles in " + served.string();
        return false;
    }
    try {
        std::filesystem::create_directories(tlsFolder);
        auto made = Engine::Testing::MakeTestCertificate(tlsFolder.string(), "127.0.0.1");
        certificate = made.certificateFile;
        server = std::make_unique<httplib::SSLServer>(made.certificateFile.c_str(), made.keyFile.c_str());
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    if (!server->is_valid()) {
        error = "the bundle server cannot use its certificate";
        return false;
    }
    // Handled ends the request before any file lookup, so every path gets the 500.
    if (answer == Answer::ServerError) {
        server->set_pre_routing_handler([](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            return httplib::Server::HandlerResponse::Handled;
        });
    } else {
        server->set_mount_point("/", served.string());
    }
    server->set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        ++requests;
        // The manifest is named after its platform folder; the bundles carry an extension.
        bool bundle = std::filesystem::path(request.path).has_extension();
        if (response.status == 200 && bundle) ++bundlesSent;
    });
    // Binding before the thread starts means the system-chosen port is known by the time Root is
    // called.
    port = server->bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        error = "the bundle server cannot bind a loopback port";
        server.reset();
        return false;
    }
    // The wait that follows matters to Stop: httplib ignores a stop before listening begins, and
    // the join would then hang.
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void BundleServer::Stop()
{
    if (!server) return;
    server->stop();
    // The thread uses the server through this object, so it must end before the reset.
    if (thread.joinable()) thread.join();
    server.reset();
}

std::string BundleServer::Root() const
{
    return "https://127.0.0.1:" + std::to_string(port) + "/";
}

DeadAddress::DeadAddress() : socket(::socket(AF_INET, SOCK_STREAM, 0))
{
    if (socket < 0) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The zeroed sin_port asks the system for a free port; getsockname reads back which one it
    // gave.
    if (::bind(socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(socket);
        socket = -1;
        return;
    }
    port = ntohs(address.sin_port);
}

DeadAddress::~DeadAddress()
{
    if (socket >= 0) ::close(socket);
}

std::string DeadAddress::Root() const
{
    return socket < 0 ? std::string() : "https://127.0.0.1:" + std::to_string(port) + "/";
}

}  // namespace Playtest

#pragma once
// The content server of a playtest run: serves a folder of packed bundles over HTTPS on loopback,
// with a certificate made for the run, or answers every request with a server error. It counts
// what it answered, so that the run can tell whether the game's voices came from it.

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace Playtest {

class BundleServer {
public:
    enum class Answer { Files, ServerError };

    BundleServer();
    ~BundleServer();
    BundleServer(const BundleServer&) = delete;
    BundleServer& operator=(const BundleServer&) = delete;

    // Makes the certificate in `tlsFolder` and starts answering; false, with one line in `error`,
    // when the folder to serve is not there or the server cannot start.
    bool Start(const std::filesystem::path& served, Answer answer, const std::filesystem::path& tlsFolder,
               std::string& error);
    void Stop();

    // The storage root the game is given: https://127.0.0.1:<port>/
    std::string Root() const;
    const std::string& CertificateFile() const { return certificate; }
    // Bundle files sent whole (not the manifest), and every request answered.
    int BundlesSent() const { return bundlesSent; }
    int Requests() const { return requests; }

private:
    std::unique_ptr<httplib::SSLServer> server;
    std::thread thread;
    std::string certificate;
    int port = 0;
    std::atomic<int> bundlesSent{0};
    std::atomic<int> requests{0};
};

// A loopback address where nothing answers for as long as it lives: the port is held bound but
// never listened on, so that a connection is refused at once.
class DeadAddress {
public:
    DeadAddress();
    ~DeadAddress();
    DeadAddress(const DeadAddress&) = delete;
    DeadAddress& operator=(const DeadAddress&) = delete;

    // Empty when no port could be held.
    std::string Root() const;

private:
    int socket = -1;
    int port = 0;
};

}  // namespace Playtest

#pragma once
// One HTTP GET: configure it, Send() it, and then either poll it each frame or give it a completion
// callback. It never blocks: the transfer moves on inside Network::Update(), and the callback runs
// there too, on the main thread. Destroying a request aborts it and drops its callback, so an
// object that owns its request can never be called back after it is gone.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

enum class WebRequestStatus {
    NotSent,
    Running,
    Succeeded,        // a final answer below 400
    HttpError,        // the server answered 400 or above; the body is kept
    ConnectionError,  // no answer: name lookup, connection, certificate, broken transfer
    TimedOut,
    Aborted,
};

class WebRequest {
public:
    using Callback = std::function<void(const WebRequest&)>;

    explicit WebRequest(std::string url);
    ~WebRequest();
    WebRequest(WebRequest&& other) noexcept;
    WebRequest& operator=(WebRequest&& other) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Settings take effect at Send().
    void SetHeader(std::string_view name, std::string_view value);
    // The whole request, connection to last byte; 0 means no limit.
    void SetTimeout(float seconds);
    // Runs once, from Network::Update(), when the request has finished in any way (aborts too).
    void OnComplete(Callback callback);
    void Send();
    // Ends a running request at once; its callback still runs at the next Network::Update().
    void Abort();

    const std::string& Url() const;
    WebRequestStatus Status() const;
    bool IsDone() const;
    bool IsSucceeded() const;
    // 0 to 1: the part of the announced length that arrived; 0 while the length is unknown; 1 when done.
    float Progress() const;
    std::int64_t DownloadedBytes() const;
    // From the Content-Length header; -1 while unknown.
    std::int64_t ContentLength() const;
    // The final answer's status code; 0 before an answer.
    long ResponseCode() const;
    // By name, in any case; empty when absent.
    std::string ResponseHeader(std::string_view name) const;
    const std::vector<std::pair<std::string, std::string>>& ResponseHeaders() const;
    const std::string& Text() const;
    std::span<const std::uint8_t> Bytes() const;
    // Empty while the request is running or when it succeeded.
    const std::string& Error() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
};

}  // namespace Engine

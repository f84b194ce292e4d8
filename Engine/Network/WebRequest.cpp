/*
 * Carries one request from its settings to its result. Send copies the settings into a libcurl
 * easy handle and passes it to the network pump; while the pump runs, OnBody and OnHeader collect
 * the answer in the Impl, and Finish or Fail sets the final status and queues the callback. The
 * Impl lives on the heap at a fixed address, because libcurl and the pump hold pointers to it. The
 * accessors also work on a moved-from request, which has no Impl.
 */
#include "Engine/Network/WebRequest.h"

#include "Engine/Core/Log.h"
#include "Engine/Network/CurlLibrary.h"
#include "Engine/Network/WebRequestImpl.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Engine {
namespace {

// Must return the full byte count: libcurl takes any other number as an error and ends the
// transfer. The length is asked for again with each chunk while it is unknown, which libcurl
// reports as -1.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* request = static_cast<WebRequest::Impl*>(user);
    request->body.append(data, size * count);
    if (request->contentLength < 0) {
        curl_off_t length = -1;
        if (NetworkDetail::Curl()->easyGetinfo(request->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
            request->contentLength = length;
    }
    return size * count;
}

// The casts matter because std::isspace is undefined for negative char values.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* request = static_cast<WebRequest::Impl*>(user);
    const std::string_view line(data, size * count);
    // Each answer of a redirect chain starts with its status line; only the last one's headers count.
    if (line.starts_with("HTTP/")) {
        request->responseHeaders.clear();
        request->contentLength = -1;
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        // Split at the first colon, so a value may contain more of them. Trimming drops the line
        // end too: "Content-Length: 12\r\n" becomes "Content-Length" and "12". The blank line that
        // closes the headers has no colon and is skipped.
        request->responseHeaders.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return size * count;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Accessors return references, so the empty results need objects that outlive the call.
const std::string noText;
const std::vector<std::pair<std::string, std::string>> noHeaders;

}  // namespace

void WebRequest::Impl::Finish(CURLcode result)
{
    // Has to come first, while the status is still Running. The easy handle itself stays alive and
    // can still be queried.
    NetworkDetail::Stop(*this);
    NetworkDetail::Curl()->easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &responseCode);
    if (result == CURLE_OK) {
        // A completed transfer can still be a refusal: 204 gives Succeeded, 404 gives HttpError
        // with the text "HTTP error 404".
        status = responseCode >= 400 ? WebRequestStatus::HttpError : WebRequestStatus::Succeeded;
        if (status == WebRequestStatus::HttpError) error = fmt::format("HTTP error {}", responseCode);
    } else {
        // The buffer holds the detailed message; when libcurl left it empty, the general text for
        // the code is used.
        const std::string reason = errorBuffer[0] ? errorBuffer : NetworkDetail::Curl()->easyStrerror(result);
        Fail(result == CURLE_OPERATION_TIMEDOUT ? WebRequestStatus::TimedOut : WebRequestStatus::ConnectionError,
             reason);
        // Fail has queued the callback already; going on would queue it twice.
        return;
    }
    NetworkDetail::QueueCallback(*this);
}

// Only records and queues, so a failure inside Send does not call back before Send returns. A
// running transfer must be stopped beforehand.
void WebRequest::Impl::Fail(WebRequestStatus failure, std::string text)
{
    status = failure;
    error = std::move(text);
    NetworkDetail::QueueCallback(*this);
}

WebRequest::WebRequest(std::string url) : impl(std::make_unique<Impl>())
{
    impl->owner = this;
    impl->url = std::move(url);
}

// The order matters: the easy handle leaves the multi handle before it is freed, and the header
// list, which libcurl does not copy, is freed after the handle that refers to it. A moved-from
// request has nothing to release.
WebRequest::~WebRequest()
{
    if (!impl) return;
    NetworkDetail::Stop(*impl);
    NetworkDetail::Forget(*impl);
    if (impl->easy) NetworkDetail::Curl()->easyCleanup(impl->easy);
    if (impl->headerList) NetworkDetail::Curl()->slistFreeAll(impl->headerList);
}

WebRequest::WebRequest(WebRequest&& other) noexcept : impl(std::move(other.impl))
{
    // The callback is given *owner, which must be the object that now holds the Impl.
    if (impl) impl->owner = this;
}

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept
{
    if (this != &other) {
        // Takes over the old request and destroys it at the end of this block, which stops its
        // transfer and drops its callback.
        WebRequest dropped(std::move(*this));
        impl = std::move(other.impl);
        if (impl) impl->owner = this;
    }
    return *this;
}

void WebRequest::SetHeader(std::string_view name, std::string_view value)
{
    impl->headers.push_back(fmt::format("{}: {}", name, value));
}

// Negative values become 0, which means no limit.
void WebRequest::SetTimeout(float seconds)
{
    impl->timeout = std::max(seconds, 0.0f);
}

// Replaces an earlier callback. It is read when Update reaches the queued id, so one set after
// that moment is not called.
void WebRequest::OnComplete(Callback callback)
{
    impl->onComplete = std::move(callback);
}

void WebRequest::Send()
{
    Impl& r = *impl;
    // A request is good for one Send; one that was aborted before sending ends here as well.
    if (r.status != WebRequestStatus::NotSent) {
        Log::Warning("The request for {} was sent already", r.url);
        return;
    }
    const NetworkDetail::CurlLibrary* curl = NetworkDetail::Curl();
    if (!curl) {
        r.Fail(WebRequestStatus::ConnectionError, "The network library could not start");
        return;
    }
    r.easy = curl->easyInit();
    if (!r.easy) {
        r.Fail(WebRequestStatus::ConnectionError, "Cannot create a transfer");
        return;
    }
    CURL* e = r.easy;
    curl->easySetopt(e, CURLOPT_URL, r.url.c_str());
    curl->easySetopt(e, CURLOPT_PRIVATE, &r);
    // libcurl writes into this buffer during the transfer, so it is a member of the Impl and not a
    // local.
    curl->easySetopt(e, CURLOPT_ERRORBUFFER, r.errorBuffer);
    // Keeps libcurl from using signals, which affect the whole process, for its timeouts.
    curl->easySetopt(e, CURLOPT_NOSIGNAL, 1L);
    // Other schemes that libcurl may support, such as file:, are refused.
    curl->easySetopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect may not take an https request to plain http.
    curl->easySetopt(e, CURLOPT_REDIR_PROTOCOLS_STR, r.url.starts_with("https:") ? "https" : "http,https");
    curl->easySetopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    // A sixth redirect fails the transfer, which Finish reports as ConnectionError.
    curl->easySetopt(e, CURLOPT_MAXREDIRS, 5L);
    curl->easySetopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 demands that the certificate names the host; the option above only checks who issued it.
    curl->easySetopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Setting the file keeps the system's folder of authorities, so the file adds to them.
    if (!NetworkDetail::ExtraCaFile().empty())
        curl->easySetopt(e, CURLOPT_CAINFO, NetworkDetail::ExtraCaFile().c_str());
    // Rounded up so that a tiny limit does not turn into 0, which libcurl reads as no limit:
    // 0.0004 s is 0.4 ms and becomes 1.
    if (r.timeout > 0.0f) curl->easySetopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(r.timeout * 1000.0f)));
    curl->easySetopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl->easySetopt(e, CURLOPT_WRITEDATA, &r);
    curl->easySetopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl->easySetopt(e, CURLOPT_HEADERDATA, &r);
    for (const std::string& header : r.headers) r.headerList = curl->slistAppend(r.headerList, header.c_str());
    if (r.headerList) curl->easySetopt(e, CURLOPT_HTTPHEADER, r.headerList);

    r.status = WebRequestStatus::Running;
    std::string whyNot;
    // After a failed Start the handle is not in the multi handle, so Fail can replace Running
    // without a Stop.
    if (!NetworkDetail::Start(r, whyNot)) r.Fail(WebRequestStatus::ConnectionError, whyNot);
}

void WebRequest::Abort()
{
    Impl& r = *impl;
    // A finished request keeps its result and is not queued a second time.
    if (r.status != WebRequestStatus::Running && r.status != WebRequestStatus::NotSent) return;
    NetworkDetail::Stop(r);
    r.Fail(WebRequestStatus::Aborted, "Request aborted");
}

const std::string& WebRequest::Url() const
{
    return impl ? impl->url : noText;
}

WebRequestStatus WebRequest::Status() const
{
    return impl ? impl->status : WebRequestStatus::NotSent;
}

bool WebRequest::IsDone() const
{
    // Relies on the order of the enum: each final status must stand after Running.
    return Status() > WebRequestStatus::Running;
}

bool WebRequest::IsSucceeded() const
{
    return Status() == WebRequestStatus::Succeeded;
}

float WebRequest::Progress() const
{
    if (IsDone()) return 1.0f;
    // Covers the unknown length, -1, and an announced length of 0, which would divide by zero.
    // Otherwise 250 of 1000 bytes give 0.25.
    if (!impl || impl->contentLength <= 0) return 0.0f;
    return std::min(
        1.0f, static_cast<float>(static_cast<double>(impl->body.size()) / static_cast<double>(impl->contentLength)));
}

std::int64_t WebRequest::DownloadedBytes() const
{
    return impl ? static_cast<std::int64_t>(impl->body.size()) : 0;
}

std::int64_t WebRequest::ContentLength() const
{
    return impl ? impl->contentLength : -1;
}

long WebRequest::ResponseCode() const
{
    return impl ? impl->responseCode : 0;
}

// When a header was sent several times, the first one is returned; ResponseHeaders has them all.
std::string WebRequest::ResponseHeader(std::string_view name) const
{
    for (const auto& [key, value] : ResponseHeaders())
        if (EqualIgnoringCase(key, name)) return value;
    return {};
}

const std::vector<std::pair<std::string, std::string>>& WebRequest::ResponseHeaders() const
{
    return impl ? impl->responseHeaders : noHeaders;
}

const std::string& WebRequest::Text() const
{
    return impl ? impl->body : noText;
}

// A view into the body, not a copy: it may dangle once more data arrives or the request is
// destroyed.
std::span<const std::uint8_t> WebRequest::Bytes() const
{
    const std::string& body = Text();
    return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
}

const std::string& WebRequest::Error() const
{
    return impl ? impl->error : noText;
}

}  // namespace Engine

#pragma once
// The state of one request as the network pump sees it. Only the network area's own sources
// include this.

#include "Engine/Network/WebRequest.h"

#include <curl/curl.h>

namespace Engine {

struct WebRequest::Impl {
    WebRequest* owner = nullptr;
    std::uint64_t id = 0;
    std::string url;
    std::vector<std::string> headers;
    float timeout = 0.0f;
    Callback onComplete;

    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    WebRequestStatus status = WebRequestStatus::NotSent;
    long responseCode = 0;
    std::int64_t contentLength = -1;
    std::string body;
    std::vector<std::pair<std::string, std::string>> responseHeaders;
    std::string error;

    // Called by the pump when the transfer has ended.
    void Finish(CURLcode result);
    void Fail(WebRequestStatus failure, std::string text);
};

namespace NetworkDetail {

// Hands the easy handle to the multi handle; returns false with the reason when it cannot.
bool Start(WebRequest::Impl& request, std::string& whyNot);
// Takes a running transfer out of the multi handle.
void Stop(WebRequest::Impl& request);
void Forget(WebRequest::Impl& request);
// The request's callback will run at the next Update().
void QueueCallback(WebRequest::Impl& request);
const std::string& ExtraCaFile();

}  // namespace NetworkDetail
}  // namespace Engine

/*
 * Drives the transfers through one libcurl multi handle and delivers their completions. Start
 * registers a request under an id and adds its easy handle; Update moves the transfers on, lets
 * Finish record each result and queue the id, and then runs the queued callbacks. All of this
 * shares one State without a lock, so it has to stay on one thread.
 */
#include "Engine/Network/Network.h"

#include "Engine/Core/Log.h"
#include "Engine/Network/CurlLibrary.h"
#include "Engine/Network/WebRequestImpl.h"

#include <unordered_map>
#include <vector>

namespace Engine {
namespace {

struct State {
    // Null until the first Start needs it, and again after Reset.
    CURLM* multi = nullptr;
    std::string extraCaFile;
    // Ids begin at 1 because 0 in a request means that it is not registered yet.
    std::uint64_t nextId = 1;
    // Every request that was sent and still exists, so that a queued callback can tell whether
    // its request was destroyed in the meantime.
    std::unordered_map<std::uint64_t, WebRequest::Impl*> requests;
    // Ids rather than pointers, as a request may be destroyed while its callback waits.
    std::vector<std::uint64_t> callbacks;
    // Transfers now in the multi handle: Start adds one, Stop takes one off.
    int running = 0;
    // Requests handed to the transport since the run began: each may open a connection.
    int started = 0;
};

State& GetState()
{
    static State state;
    return state;
}

CURLM* Multi()
{
    State& s = GetState();
    if (!s.multi)
        if (const NetworkDetail::CurlLibrary* curl = NetworkDetail::Curl()) s.multi = curl->multiInit();
    return s.multi;
}

void RunCallbacks(State& s)
{
    // Callbacks may send, abort or destroy requests, and queue callbacks for the next frame.
    const std::vector<std::uint64_t> due = std::exchange(s.callbacks, {});
    for (const std::uint64_t id : due) {
        // Looked up anew for each id, since an earlier callback in this round may have destroyed
        // the request.
        const auto found = s.requests.find(id);
        if (found == s.requests.end()) continue;
        WebRequest::Impl& request = *found->second;
        // Moved out before the call, so it runs once and stays alive even if it destroys its own
        // request.
        WebRequest::Callback callback = std::exchange(request.onComplete, nullptr);
        if (!callback) continue;
        try {
            callback(*request.owner);
        } catch (const std::exception& error) {
            Log::Exception("The completion of the request for {} failed: {}", request.url, error.what());
        } catch (...) {
            Log::Exception("The completion of the request for {} failed", request.url);
        }
    }
}

}  // namespace

namespace NetworkDetail {

// The map keeps the address of the Impl, which does not change when its WebRequest is moved. The
// request is registered before anything can fail, so a false return still leaves an id for the
// failure callback. Only a transfer that was really added is counted.
bool Start(WebRequest::Impl& request, std::string& whyNot)
{
    State& s = GetState();
    if (request.id == 0) request.id = s.nextId++;
    s.requests[request.id] = &request;
    CURLM* multi = Multi();
    if (!multi) {
        whyNot = "The network library could not start";
        return false;
    }
    if (const CURLMcode code = Curl()->multiAddHandle(multi, request.easy); code != CURLM_OK) {
        whyNot = Curl()->multiStrerror(code);
        return false;
    }
    ++s.running;
    ++s.started;
    return true;
}

// Acts on status Running only, so callers must stop a request before they change its status;
// otherwise the handle would stay in the multi handle and the count would be too high. For other
// states it does nothing, which lets the destructor call it unconditionally.
void Stop(WebRequest::Impl& request)
{
    State& s = GetState();
    if (request.status != WebRequestStatus::Running || !request.easy) return;
    if (s.multi && Curl()->multiRemoveHandle(s.multi, request.easy) == CURLM_OK) --s.running;
}

void Forget(WebRequest::Impl& request)
{
    GetState().requests.erase(request.id);
}

void QueueCallback(WebRequest::Impl& request)
{
    State& s = GetState();
    // A request that failed before Start, or was aborted before Send, has no id yet and would not
    // be found by RunCallbacks.
    if (request.id == 0) {
        request.id = s.nextId++;
        s.requests[request.id] = &request;
    }
    s.callbacks.push_back(request.id);
}

const std::string& ExtraCaFile()
{
    return GetState().extraCaFile;
}

}  // namespace NetworkDetail

void Network::Update()
{
    State& s = GetState();
    if (s.multi && s.running > 0) {
        int stillRunning = 0;
        NetworkDetail::Curl()->multiPerform(s.multi, &stillRunning);
        int left = 0;
        while (CURLMsg* message = NetworkDetail::Curl()->multiInfoRead(s.multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            WebRequest::Impl* request = nullptr;
            // Send stored the Impl's address in the handle as its private pointer.
            NetworkDetail::Curl()->easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
            // Finish removes the handle, which ends the message's life: copy the result first.
            const CURLcode result = message->data.result;
            if (request) request->Finish(result);
        }
    }
    // Runs even with no transfer active: failed starts and aborts queue callbacks too.
    RunCallbacks(s);
}

void Network::SetExtraCaFile(const std::string& path)
{
    GetState().extraCaFile = path;
}

const std::string& Network::ExtraCaFile()
{
    return GetState().extraCaFile;
}

int Network::StartedRequests()
{
    return GetState().started;
}

int Network::RunningRequests()
{
    return GetState().running;
}

void Network::Reset()
{
    State& s = GetState();
    for (auto& [id, request] : s.requests) {
        if (request->status != WebRequestStatus::Running) continue;
        // Stop comes before the new status, which would make it do nothing. The easy handle
        // remains the request's own and is freed by its destructor.
        NetworkDetail::Stop(*request);
        request->status = WebRequestStatus::Aborted;
        request->error = "Request aborted";
        request->onComplete = nullptr;
    }
    // The next Start creates a new multi handle. The registered requests and nextId are kept, so
    // surviving requests can still be forgotten by id and no id is given out twice.
    if (s.multi) NetworkDetail::Curl()->multiCleanup(s.multi);
    s.multi = nullptr;
    s.extraCaFile.clear();
    s.callbacks.clear();
    s.running = 0;
    s.started = 0;
}

}  // namespace Engine

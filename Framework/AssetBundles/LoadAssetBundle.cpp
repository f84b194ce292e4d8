/*
 * Loads one bundle from a local file, the cache or a server and hands it to the OnComplete
 * listeners, with null standing for failure. The setters prepare a load; GetInstruction then
 * returns the Download routine, while Load opens a local file directly. Download tries the cache,
 * sees to the network and sends requests in a loop, where ReadAnswer judges each completed one and
 * returns the step to take next. Results leave the routine through BreakLoad. If done becomes true
 * from outside during the request loop, the routine ends without calling the listeners.
 */
#include "Framework/AssetBundles/LoadAssetBundle.h"

#include <fmt/format.h>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>

#include "Engine/Device/Device.h"
#include "Engine/Interface/Text.h"
#include "Engine/Network/Bundle.h"
#include "Engine/Network/BundleCache.h"
#include "Engine/Network/WebRequest.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Time.h"
#include "Framework/Analytics/AnalyticsManager.h"
#include "Framework/AssetBundles/BundlesSettingsData.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Network/WaitAllowInternet.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Startup/PathInfo.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Startup/QelSettingsData.h"
#include "Framework/UI/ServiceMessage.h"
#include "Framework/UI/WarningPanel.h"

namespace Qel::AssetBundles {

namespace {

using Utility::QelDebugExtensions;

bool Reachable()
{
    return Engine::Device::InternetReachability() != Engine::NetworkReachability::NotReachable;
}

// Shared by the loaders of the run: once one of them switches, the others use their alternative
// address from their next request on.
Engine::RunStatic<bool> usingAlternativeServer{false};

// A desktop player has no store to send the player to, and no network wait to fall back on.
bool IsDesktop()
{
    return Engine::Device::Platform() == Engine::RuntimePlatform::Desktop;
}

// Closes the loader's network panel however its routine ends, a stop from outside included.
struct NetworkPanelGuard {
    // A plain reference is enough because Download holds the loader in a parameter, which outlives
    // the routine's local variables.
    LoadAssetBundle& loader;
    ~NetworkPanelGuard() { loader.HandleWaitServerConnection(false); }
};

bool SameProgress(float a, float b)
{
    // The tolerance grows with the values: near 0.5 it is 0.0000005. The small floor makes two
    // zeros count as equal, where a purely relative tolerance would be 0 and the strict comparison
    // would fail.
    float tolerance = std::max(std::max(std::abs(a), std::abs(b)) * 0.000001f, std::numeric_limits<float>::min() * 8);
    return std::abs(a - b) < tolerance;
}

// Tells when a download has stopped moving: its progress has stood still for the request's
// timeout and five seconds more. The network keeps the wall clock's time, not the game's: the
// game's clock may run ahead of it (played faster than real time) or fall behind (slow frames).
class StallWatch {
public:
    using Clock = std::chrono::steady_clock;

    // A timeout of 30 gives a grace of 35 seconds.
    explicit StallWatch(float timeout)
        : grace(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(timeout + 5.f)))
    {
    }

    // Call it once per frame with the current progress. The first call with unchanged progress
    // sets the deadline, and later ones return true once it has passed; any movement cancels it.
    // As lastProgress starts at 0, a request that has received nothing is timed from the first
    // call.
    bool Stalled(float progress)
    {
        if (!SameProgress(progress, lastProgress)) {
            // Replaced only on a noticeable change, so steps too small to count add up until they
            // do.
            lastProgress = progress;
            watching = false;
            return false;
        }
        const Clock::time_point now = Clock::now();
        if (!watching) {
            watching = true;
            abortAt = now + grace;
            return false;
        }
        return now >= abortAt;
    }

private:
    Clock::duration grace;
    float lastProgress = 0.f;
    bool watching = false;
    Clock::time_point abortAt;
};

std::shared_ptr<Engine::Bundle> Shared(std::optional<Engine::Bundle> opened)
{
    // A failed open becomes null, the form in which listeners learn of a failure.
    return opened ? std::make_shared<Engine::Bundle>(std::move(*opened)) : nullptr;
}

}  // namespace

LoadAssetBundle::LoadAssetBundle(std::string bundleUrl) : LoadableObject(std::move(bundleUrl)) {}

LoadAssetBundle::~LoadAssetBundle() = default;

LoadAssetBundle& LoadAssetBundle::OnComplete(Callback callback)
{
    // Empty callbacks are dropped here, so OnLoadDoneReturn can call each entry without a test.
    if (callback) listeners.push_back(std::move(callback));
    return *this;
}

LoadAssetBundle& LoadAssetBundle::SetGlobalVersion()
{
    return SetVersion(QelSettings::Settings().GlobalAssetsVersion());
}

LoadAssetBundle& LoadAssetBundle::SetHash(const BundleVersion& hash)
{
    bundle_hash = hash;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::SetWaitNetworkReachable(bool wait)
{
    // With false, an unreachable network ends the load at once with null, and each failed request
    // costs two attempts instead of one.
    allow_wait_connection = wait;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::AllowUpdateApp(bool allow)
{
    allow_update_app_dialogue = allow;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::AllowRestartAfterError(int attempts)
{
    // The number of errors that may be survived, not of requests: with 0, the first error ends the
    // load.
    allowed_attempts = attempts;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::ClearAllCachedVersions()
{
    // The name comes from the address alone, so this clears the bundle's entries whatever their
    // version. An address that gives no name clears nothing.
    std::string name = Engine::BundleCache::NameFromUrl(identifierValue);
    if (!name.empty()) Engine::BundleCache::Clear(name);
    return *this;
}

void LoadAssetBundle::SetURL(std::string url)
{
    identifierValue = std::move(url);
    // Makes the loader usable for the new address; listeners, version and attempts stay as set.
    Reset();
}

void LoadAssetBundle::Reset()
{
    done = false;
    loadPrepared = false;
}

bool LoadAssetBundle::IsCached() const
{
    // Name and version together form the key, so another version of the same bundle is no hit. The
    // name is taken from the main address even when the alternative server delivers, so both share
    // one entry.
    std::string name = Engine::BundleCache::NameFromUrl(identifierValue);
    return !name.empty() && Engine::BundleCache::IsCached(name, VersionText(bundle_hash));
}

float LoadAssetBundle::progress() const
{
    // Between two attempts there is no request, and progress falls back to 0.
    if (done) return 1.f;
    return request ? request->Progress() : 0.f;
}

void LoadAssetBundle::Dispose()
{
    LoadableObject::Dispose();
    listeners.clear();
}

std::shared_ptr<Engine::Bundle> LoadAssetBundle::Load()
{
    // The blocking way: the identifier is opened as a file path, with neither cache nor network
    // involved. The listeners hear the result before they are cleared, and the caller gets the
    // same pointer, null on failure.
    loadPrepared = true;
    std::shared_ptr<Engine::Bundle> bundle = Shared(Engine::Bundle::OpenFile(identifierValue));
    OnLoadDoneReturn(bundle);
    listeners.clear();
    Dispose();
    return bundle;
}

bool& LoadAssetBundle::isUsingAlternativeServer()
{
    return *usingAlternativeServer;
}

std::optional<std::string> LoadAssetBundle::AlternativeAddress(const std::string& url)
{
    const std::string& root = QelSettings::Settings().global_bundle_storage_path;
    const std::string& alternative = BundlesSettingsData::Current().global_bundle_storage_alernativePath;
    // With no storage root there is nothing to replace, and every replacement would be nonsense.
    if (root.empty() || alternative.empty()) return std::nullopt;
    std::string address = url;
    // The search goes on behind the inserted text. With root "data" and alternative "data2",
    // starting again at the same place would find "data" forever.
    for (std::size_t at = address.find(root); at != std::string::npos; at = address.find(root, at + alternative.size()))
        address.replace(at, root.size(), alternative);
    // A download only ever leaves for another https server, never for a plain or local one.
    if (address == url || !IsValidURL(address)) return std::nullopt;
    return address;
}

void LoadAssetBundle::UseAlternativeServer()
{
    isUsingAlternativeServer() = true;
    QelDebugExtensions::Error(
        QelDebug::AssetBundles,
        fmt::format("Change server from: {} to: {}", QelSettings::Settings().global_bundle_storage_path,
                    BundlesSettingsData::Current().global_bundle_storage_alernativePath));
    Report("Change server");
}

void LoadAssetBundle::HandleWaitServerConnection(bool isShow)
{
    if (isShow) {
        // A panel that is still there is kept, so repeated calls do not stack them.
        if (!server_panel.Get())
            server_panel = Engine::Ref<WarningPanel>(
                WarningPanel::Show(WaitAllowInternet::LangTextWaitNetworcConnection(), true, true));
        return;
    }
    if (auto* panel = server_panel.Get(); panel && !panel->IsDisposed()) panel->HideMessage();
    // The reference is dropped even if the panel was already disposed, so the next call can show a
    // new one. Hiding also closes the panel that LookAfterNetworkPanel opened.
    server_panel.Reset();
    CloseNetworkPanel();
}

void LoadAssetBundle::CloseNetworkPanel()
{
    if (auto* panel = network_panel.Get(); panel && !panel->IsDisposed()) panel->HideMessage();
    network_panel.Reset();
}

// Called each frame while a request runs. The panel appears only when a scene transition is under
// way and the network is unreachable, and it goes as soon as either of these ends.
void LoadAssetBundle::LookAfterNetworkPanel()
{
    // A retry is pending: its own wait decides.
    if (!last_error.empty()) return;
    if (network_panel.Get()) {
        if (!SceneLoaderBase::IsLoadingLevel() || Reachable()) CloseNetworkPanel();
        return;
    }
    if (SceneLoaderBase::IsLoadingLevel() && !Reachable())
        network_panel = Engine::Ref<WarningPanel>(
            WarningPanel::Show(WaitAllowInternet::LangTextWaitNetworcConnection(), true, true));
}

std::string LoadAssetBundle::VersionText(const BundleVersion& version)
{
    // Each part is padded to eight hex digits: 1, 255, 0, 16 gives
    // 00000001000000ff0000000000000010. Without the padding, different versions could give the
    // same text and share a cache entry.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", version[0], version[1], version[2], version[3]);
}

void LoadAssetBundle::ClearOtherCachedVersions(const std::string& bundle, const BundleVersion& version)
{
    PathInfo::ClearOtherCachedVersions(bundle, version);
}

void LoadAssetBundle::Report(const std::string& value) const
{
    AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, AnalyticsFields{{analyticsTable, value}});
}

void LoadAssetBundle::OnLoadDoneReturn(const std::shared_ptr<Engine::Bundle>& bundle)
{
    // Without a listener the result is only logged about and handed to nobody.
    if (listeners.empty()) {
        QelDebugExtensions::Error(QelDebug::AssetBundles,
                                  fmt::format("Load '{}' bundle has no receiver for OnComplete callback.",
                                              bundle ? bundle->Path() : identifierValue));
        return;
    }
    // A listener may add or drop listeners, so the call runs over a copy.
    auto current = listeners;
    for (auto& listener : current) listener(bundle);
}

void LoadAssetBundle::BreakLoad(const std::shared_ptr<Engine::Bundle>& result)
{
    // Messages are taken down before the listeners run, so whatever a listener shows is not closed
    // by this call.
    ServiceMessage::Hide(0);
    CloseNetworkPanel();
    OnLoadDoneReturn(result);
}

// Counts one error and returns true when the load is over, in which case the listeners have
// already received null. With two attempts left, the first error leaves 1, the second 0, and the
// third ends the load.
bool LoadAssetBundle::IsBreakOnError(std::string message)
{
    // The text must not be empty: LookAfterNetworkPanel takes a filled last_error as the sign of a
    // pending retry.
    if (message.empty()) message = "Skip on lost connection";
    QelDebugExtensions::Error(QelDebug::AssetBundles, fmt::format("Load error: {}. URL: {}", message, identifierValue));
    // The same error in a row is reported to analytics once.
    if (message != last_error) Report(message);
    if (attempts_left <= 0) {
        BreakLoad(nullptr);
        return true;
    }
    --attempts_left;
    QelDebugExtensions::Log(QelDebug::AssetBundles, fmt::format("Attempts left:{}", attempts_left));
    last_error = message;
    return false;
}

Engine::Routine LoadAssetBundle::GetInstruction()
{
    // The loader must be owned by a shared_ptr, or shared_from_this throws. The routine receives
    // its own share, which keeps the loader alive until the routine ends.
    return Download(std::static_pointer_cast<LoadAssetBundle>(shared_from_this()));
}

Engine::Routine LoadAssetBundle::Download(std::shared_ptr<LoadAssetBundle> self)
{
    // A version nobody set is taken from the settings here, before the cache lookup and the
    // version text use it.
    if (self->bundle_hash == BundleVersion{}) self->SetGlobalVersion();
    // An identifier that is not a valid URL is treated as a local path.
    if (!self->IsValidURL()) {
        QelDebugExtensions::Log(QelDebug::AssetBundles, "Start Local load: " + self->identifierValue);
        auto bundle = Shared(Engine::Bundle::OpenFile(self->identifierValue));
        // The result waits a frame, so listeners are not called in the same step that opened the
        // file.
        co_await Engine::NextFrame();
        self->BreakLoad(bundle);
        co_return;
    }

    // Counters and the last error start afresh, so an earlier run of this loader does not shorten
    // this one.
    self->attempts_left = self->allowed_attempts;
    self->last_error.clear();
    self->cached_version = self->IsCached();
    const std::string name = Engine::BundleCache::NameFromUrl(self->identifierValue);
    const std::string version = VersionText(self->bundle_hash);
    QelDebugExtensions::Log(QelDebug::AssetBundles, fmt::format("Start Load: {} Cached: {}", self->identifierValue,
                                                                self->cached_version ? "True" : "False"));

    if (self->cached_version) {
        // A hit is answered at once, before any wait for the network, so cached bundles also load
        // offline.
        if (auto cached = Shared(Engine::BundleCache::Open(name, version))) {
            self->BreakLoad(cached);
            co_return;
        }
        // A cache entry that no longer opens is downloaded again.
        self->cached_version = false;
    }
    QelDebugExtensions::Log(QelDebug::AssetBundles, "Is Cached: " + self->identifierValue + " Cached: False");

    if (self->allow_wait_connection) {
        // The condition holds the loader weakly, so the wait itself does not keep it alive; it
        // turns false once the loader is done or gone.
        auto weak = std::weak_ptr<LoadAssetBundle>(self);
        WaitAllowInternet wait([weak] {
            auto alive = weak.lock();
            return alive && !alive->done;
        });
        while (wait.MoveNext()) co_await Engine::NextFrame();
    } else if (!Reachable()) {
        QelDebugExtensions::Log(QelDebug::AssetBundles,
                                "Skip Load: " + self->identifierValue + " Not Reachable network");
        self->BreakLoad(nullptr);
        co_return;
    }
    self->Report("Started");
    NetworkPanelGuard panelGuard{*self};

    const QelSettingsData& settings = QelSettings::Settings();
    const auto timeout = static_cast<float>(settings.asset_bundle_request_timeout);
    // An empty string stands for no alternative from here on.
    const std::string alternative = AlternativeAddress(self->identifierValue).value_or("");
    while (true) {
        // The loader may have been finished during the pause before a retry.
        if (self->done) co_return;
        // Chosen anew in each round, since another loader may have switched the server meanwhile.
        const std::string address =
            isUsingAlternativeServer() && !alternative.empty() ? alternative : self->identifierValue;
        self->request = std::make_unique<Engine::WebRequest>(address);
        self->request->SetTimeout(timeout);
        self->request->Send();
        StallWatch watch(timeout);
        bool stalled = false;
        while (!self->request->IsDone() && !self->done) {
            if (watch.Stalled(self->request->Progress())) {
                self->request->Abort();
                stalled = true;
                break;
            }
            if (!self->cached_version) {
                // The length is unknown until the server has answered, so it is looked for each
                // frame and kept once found.
                if (self->contentLength == 0 && self->request->ContentLength() > 0)
                    self->contentLength = self->request->ContentLength();
                self->LookAfterNetworkPanel();
            }
            co_await Engine::NextFrame();
        }
        // The load was ended from outside: the request is dropped and no listener is called.
        if (!stalled && self->done) {
            self->request.reset();
            co_return;
        }

        // A stalled request does not go through ReadAnswer, so it counts as an error and does not
        // switch the server.
        const Answer answer =
            stalled ? Answer{Step::Failed, "Timeout"} : self->ReadAnswer(address, name, version, !alternative.empty());
        if (answer.step == Step::Finished) co_return;
        // Goes round again without the three-second pause and without a further charge; a partial
        // answer has already paid its attempt in ReadAnswer.
        if (answer.step == Step::RetryNow) continue;
        if (answer.step == Step::AwaitUpdate) {
            while (!self->done) co_await Engine::NextFrame();
            co_return;
        }

        self->request.reset();
        // With three attempts and a network wait, off the desktop, a fourth failed request ends
        // the load. Where errors cost double, the first takes 3 down to 1, and the second goes to
        // 0 and ends it.
        if (self->IsBreakOnError(answer.error)) co_return;
        // Without a network wait to fall back on, every error costs a second attempt.
        if ((!self->allow_wait_connection || IsDesktop()) && self->IsBreakOnError(self->last_error)) co_return;
        co_await Engine::RealSeconds(3.f);
    }
}

// Judges a request that has finished and tells Download how to go on. Finished means the listeners
// have been called, while Failed leaves the counting of the error to the caller.
LoadAssetBundle::Answer LoadAssetBundle::ReadAnswer(const std::string& address, const std::string& name,
                                                    const std::string& version, bool hasAlternative)
{
    // Tested before the general failure, so a missing bundle is neither retried nor looked for on
    // the alternative server.
    if (request->ResponseCode() == 404) {
        request.reset();
        if (!allow_update_app_dialogue || IsDesktop()) {
            BreakLoad(nullptr);
            return {Step::Finished};
        }
        // The server no longer has what this version of the application asks for: only an
        // update helps, so the transition waiting for this bundle stays where it is.
        ServiceMessage::Hide(0);
        CloseNetworkPanel();
        Report("Not found " + address);
        WarningPanel::ShowUpdateApplication();
        return {Step::AwaitUpdate};
    }
    if (!request->IsSucceeded()) {
        // The first failure moves the run to the alternative server and costs no attempt; once the
        // flag is set, failures count as errors.
        if (hasAlternative && !isUsingAlternativeServer()) {
            request.reset();
            UseAlternativeServer();
            return {Step::RetryNow};
        }
        return {Step::Failed, fmt::format("{}|Code:{}", request->Error(), request->ResponseCode())};
    }

    // The reference is valid only until request.reset(), so each branch reads what it needs from
    // the answer first.
    const Engine::WebRequest& answer = *request;
    QelDebugExtensions::Log(QelDebug::AssetBundles,
                            fmt::format("Complete: {} Cached: {}", address, cached_version ? "True" : "False"));
    // A negative length means none was given, and the comparison is skipped. With 1000 announced
    // and 600 received, the answer is partial.
    if (answer.ContentLength() >= 0 && answer.DownloadedBytes() != answer.ContentLength()) {
        Report("Not fully downloaded");
        QelDebugExtensions::Log(QelDebug::AssetBundles, fmt::format("Bundle was loaded not fully: {}:{}/{}", address,
                                                                    answer.DownloadedBytes(), answer.ContentLength()));
        ClearAllCachedVersions();
        request.reset();
        // A partial answer costs an attempt, so that a server that always cuts off ends.
        return {IsBreakOnError("Not fully downloaded") ? Step::Finished : Step::RetryNow};
    }
    // The bundle is opened from its new cache entry, not from the received bytes, so a failed
    // store leaves it unopened and normally leads to the error below.
    if (!name.empty() && Engine::BundleCache::Store(name, version, answer.Bytes())) {
        if (auto stored = Shared(Engine::BundleCache::Open(name, version))) loaddedBundle = std::move(stored);
    }
    if (!loaddedBundle) return {Step::Failed, fmt::format("Bundle is Null|Code:{}", answer.ResponseCode())};
    request.reset();
    if (!cached_version) Report("Done");
    // Runs only after the new version has opened, so an error in storing or opening it does not
    // cost the older entries.
    ClearOtherCachedVersions(identifierValue, bundle_hash);
    BreakLoad(loaddedBundle);
    return {Step::Finished};
}

}  // namespace Qel::AssetBundles

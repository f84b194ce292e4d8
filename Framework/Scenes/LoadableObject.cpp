/*
 * Runs a piece of loading work at most once at a time and offers several ways to start it: on its
 * own, through the loader's queue, or as an offer that queues it when a matching scene is the
 * target. All of them meet in DefaultLoader, guarded by two flags: loadPrepared marks a load as
 * started, done marks it as finished. The object must be owned by a shared_ptr, because the
 * routines and the loader's lists share it.
 */
#include "Framework/Scenes/LoadableObject.h"

#include <cmath>
#include <regex>

#include <fmt/format.h>

#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Scenes/TransitionHandler.h"
#include "Framework/Timing/RoutineHost.h"

namespace Qel {

using Utility::QelDebugExtensions;

LoadableObject::LoadableObject(std::string identifier) : identifierValue(std::move(identifier)) {}

Engine::Routine LoadableObject::DefaultLoader()
{
    auto keep = shared_from_this();
    done = false;
    loadPrepared = true;
    auto steps = GetInstruction();
    if (steps.Valid()) co_await steps;
    // If loadPrepared was cleared while the work ran, the result is not counted as done.
    if (loadPrepared) done = true;
}

LoadableObject& LoadableObject::LoadAsync()
{
    if (done || loadPrepared) return *this;
    // A load that finishes at once may hand its owner the result, and the owner may let this go.
    auto keep = shared_from_this();
    loadMode = modeLoadAsync;
    RoutineHost::Start(DefaultLoader(), false);
    return *this;
}

LoadableObject& LoadableObject::LoadForNextScene()
{
    if (done) {
        QelDebugExtensions::Error(QelDebug::SceneLoader,
                                  "LoadableObject already loaded, but you try call LoadForNextScene().");
        return *this;
    }
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene()
{
    if (done) {
        QelDebugExtensions::Error(QelDebug::SceneLoader,
                                  "LoadableObject already loaded, but you try call LoadOnZeroScene().");
        return *this;
    }
    // A load that finishes at once may make its owner let this go before it is listed.
    auto keep = shared_from_this();
    // Outside the zero scene the work starts right away and the queue entry only waits for it; in
    // the zero scene it is just queued, for a transition to start.
    if (!loadPrepared && SceneLoaderBase::GetCurrentSceneName() != SceneLoaderBase::zero_scene) LoadAsync();
    SceneLoaderBase::AddLoadable(keep);
    return *this;
}

LoadableObject& LoadableObject::SetNecessaryFor(std::set<std::string> scenes)
{
    if (done) return *this;
    auto running = SceneLoaderBase::GetTransitionHandler();
    // An empty set stands for every scene. A transition already heading for a matching scene gets
    // the item in its queue directly, not through an offer.
    if (running && (scenes.empty() || scenes.count(running->targetScene))) {
        SceneLoaderBase::AddLoadable(shared_from_this());
        if (dependentScenes) SceneLoaderBase::RemoveOffer(this);
    } else if (!dependentScenes) {
        SceneLoaderBase::AddOffer(shared_from_this());
    }
    dependentScenes = std::move(scenes);
    return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll()
{
    if (done) return *this;
    // The loader's lists may hold the last references, and dependentScenes is still touched after
    // both removals.
    auto keep = shared_from_this();
    SceneLoaderBase::RemoveOffer(this);
    SceneLoaderBase::RemoveLoadable(identifierValue);
    dependentScenes.reset();
    return *this;
}

Engine::Routine LoadableObject::GetEnumerator()
{
    loadMode = modeLoadForNextScene;
    if (!loadPrepared) return DefaultLoader();
    // Already running on its own: wait for that run instead of starting a second.
    return [](std::shared_ptr<LoadableObject> self) -> Engine::Routine {
        while (!self->done) co_await Engine::NextFrame{};
    }(shared_from_this());
}

std::optional<std::string> LoadableObject::GetProgressBytesString() const
{
    // The empty text tells the resource wait to show no byte message.
    if (contentLength == 0) return std::string();
    auto bytes = static_cast<std::int64_t>(progress() * static_cast<float>(contentLength));
    return BytesToString(bytes, contentLength);
}

// Both numbers use the unit of the total, so they can be compared: 524288 of 2621440 gives
// "0.5/2.5 Mb". A total of zero or less falls back to bytes, and totals beyond the last unit stay
// in Tb.
std::string LoadableObject::BytesToString(std::int64_t current, std::int64_t total)
{
    static constexpr const char* units[] = {"b", "Kb", "Mb", "Gb", "Tb"};
    int k = 0;
    if (total > 0)
        k = std::max(0, static_cast<int>(std::floor(std::log(static_cast<float>(total)) / std::log(1024.f))));
    k = std::min(k, 4);
    double d = std::pow(1024.0, k);
    // Rounded to two decimals with a midpoint to the even neighbour, as the default rounding does.
    auto round2 = [](double v) { return std::nearbyint(v * 100.0) / 100.0; };
    return fmt::format("{}/{} {}", round2(static_cast<double>(current) / d), round2(static_cast<double>(total) / d),
                       units[k]);
}

// The whole address must match: https in either letter case, a host that is not empty, then an
// optional port, path, query and fragment. Plain http fails, and so does a user name before the
// host.
bool LoadableObject::IsValidURL(const std::string& address)
{
    static const std::regex https(
        R"(^https://[A-Za-z0-9.\-]+(:[0-9]{1,5})?(/[A-Za-z0-9\-._~%!$&'()*+,;=:@/]*)?(\?[A-Za-z0-9\-._~%!$&'()*+,;=:@/?]*)?(#[A-Za-z0-9\-._~%!$&'()*+,;=:@/?]*)?$)",
        std::regex::icase);
    return std::regex_match(address, https);
}

OfferReply LoadableObject::TryShow(const std::string& current, const std::string& target)
{
    // Queues the work as a side effect and replies Skipped, so the loader goes on to ask the next
    // offer. Reloading the current scene queues nothing.
    if (current != target && dependentScenes && (dependentScenes->empty() || dependentScenes->count(target)))
        SceneLoaderBase::AddLoadable(shared_from_this());
    return OfferReply::Skipped;
}

}  // namespace Qel

// The wait for the queued loadable items that a transition yields before it loads its target.

#include <algorithm>
#include <set>

#include "Engine/World/Time.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Scenes/SceneLoaderLinks.h"

namespace Qel {

using Utility::QelDebugExtensions;

namespace {

// Without a linked languageIsRussian the English text is used. The leading space separates it from
// the byte count put in front.
const char* LoadingMessage()
{
    auto& links = SceneLoaderLinks::Current();
    if (links.languageIsRussian && links.languageIsRussian()) return " Пожалуйста, подождите, скачивается обновление.";
    return " Please wait, the update is downloading.";
}

// Progress and message state for one wait. The text is picked once, when the state is made, so a
// language change during the wait does not alter it.
struct LoadResourcesState {
    float loadPercent = 0;
    float donePercent = 0;
    std::size_t queueLength = 1;
    bool messageShown = false;
    std::string loadingMessage = LoadingMessage();

    void UpdateLoadPercent(float progress)
    {
        // The finished share plus this item's part of one slot: with four items, the second one
        // half done gives 0.25 + 0.5 / 4 = 0.375. The reported value moves towards it by at most
        // the frame's delta time, so a full sweep takes at least about a second, and it may also
        // move down.
        float target = donePercent + progress / static_cast<float>(std::max<std::size_t>(queueLength, 1));
        float step = Engine::Time::DeltaTime();
        if (std::abs(target - loadPercent) <= step)
            loadPercent = target;
        else
            loadPercent += target > loadPercent ? step : -step;
        SceneLoaderBase::ChangeLoadProgress(loadPercent);
    }
    // An empty or missing byte count takes down a message shown earlier, so an item that counts no
    // bytes does not keep the previous item's text.
    void HandleMessage(const std::optional<std::string>& bytes)
    {
        auto& message = SceneLoaderLinks::Current().message;
        if (bytes && !bytes->empty()) {
            messageShown = true;
            if (message) message(*bytes + loadingMessage);
        } else if (messageShown) {
            HideMessage();
        }
    }
    void HideMessage()
    {
        if (!messageShown) return;
        messageShown = false;
        if (auto& message = SceneLoaderLinks::Current().message) message(std::nullopt);
    }
};

// The item's own routine, so that its failure is logged and ends only this item.
Engine::Routine GuardedItem(std::shared_ptr<ILoadable> item)
{
    try {
        Engine::Routine steps = item->GetEnumerator();
        if (steps.Valid()) co_await steps;
    } catch (...) {
        QelDebugExtensions::Exception(QelDebug::SceneLoader, "Loadable", std::current_exception());
    }
}

// Runs the item as a routine of its own and polls it every frame, which keeps progress and message
// moving while the work is under way. The state pointer refers to a local of LoadResources, which
// awaits this routine and so outlives it.
Engine::Routine HandleLoadable(std::shared_ptr<ILoadable> item, LoadResourcesState* state)
{
    QelDebugExtensions::Log(QelDebug::SceneLoader, "Load resources for scene: " + item->identifier());
    Engine::Routine run = GuardedItem(item);
    Engine::RoutineHandle handle = Engine::Routines::Start(std::move(run));
    while (handle.IsRunning()) {
        state->UpdateLoadPercent(item->progress());
        co_await Engine::NextFrame{};
        state->HandleMessage(item->GetProgressBytesString());
    }
    co_await Engine::EndOfFrame{};
}

Engine::Routine LoadResources()
{
    LoadResourcesState state;
    state.queueLength = SceneLoaderBase::Loadables().size();
    QelDebugExtensions::Log(QelDebug::SceneLoader,
                            "Load resources for scene count: " + std::to_string(state.queueLength));
    // Each item runs once in a wait, even when its routine ends without finishing it (a failure
    // or an abandoned download): the wait counts it as passed.
    std::set<const ILoadable*> handled;
    try {
        for (;;) {
            // Taken anew for each item, as a copy, so items queued during the wait are picked up
            // and changes to the list do not disturb the search below.
            auto queue = SceneLoaderBase::Loadables();
            state.queueLength = std::max<std::size_t>(queue.size(), 1);
            std::shared_ptr<ILoadable> next;
            std::size_t index = 0;
            for (auto& item : queue) {
                if (item && !item->isDone() && !handled.count(item.get())) {
                    next = item;
                    break;
                }
                ++index;
            }
            if (!next) break;
            handled.insert(next.get());
            // Items ahead of this one count as passed: index 2 in a queue of four starts at 0.5.
            state.donePercent = static_cast<float>(index) / static_cast<float>(queue.size());
            auto step = HandleLoadable(next, &state);
            co_await step;
        }
    } catch (...) {
        // A failing item routine is already caught in GuardedItem; what arrives here comes from
        // elsewhere in the loop. The message is taken down before the error goes on, and the queue
        // is not cleared.
        state.HideMessage();
        throw;
    }
    state.HideMessage();
    SceneLoaderBase::ClearLoadables();
    QelDebugExtensions::Log(QelDebug::SceneLoader, "Load resources for scene done!");
}

}  // namespace

Engine::Routine SceneLoaderBase::LoadResourcesAction()
{
    // Checked at the call, so with nothing queued the caller gets an empty routine.
    if (!IsResourcesAreWaiting()) {
        QelDebugExtensions::Log(QelDebug::SceneLoader, "Not found waiting respurces for target scene");
        return {};
    }
    return LoadResources();
}

}  // namespace Qel

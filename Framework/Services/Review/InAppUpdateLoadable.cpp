/*
 * Holds a scene transition until the update check ends. The coroutine starts the check and then
 * polls once a frame, while the plug-in's reports store progress and raise a counter that the poll
 * compares. A skipped update, a failed call and a long silence all end in Dispose, which clears
 * the flag the loop waits on.
 */
#include "Framework/Services/Review/InAppUpdateLoadable.h"

#include "Engine/World/Routine.h"
#include "Engine/World/Time.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Scenes/LoadableObject.h"

namespace Qel::Services {

using Utility::QelDebugExtensions;

InAppUpdateLoadable::InAppUpdateLoadable(std::shared_ptr<IPlatform> platform_) : platform(std::move(platform_)) {}

std::optional<std::string> InAppUpdateLoadable::GetProgressBytesString() const
{
    std::lock_guard lock(mutex_);
    return progressString;
}

void InAppUpdateLoadable::Dispose()
{
    {
        std::lock_guard lock(mutex_);
        // Repeating this is harmless: resetting an empty pointer changes nothing.
        platform.reset();
    }
    isUpdateInProgress = false;
}

void InAppUpdateLoadable::OnBeginLoad(std::int64_t total)
{
    totalBytes = total;
    progress_ = 0;
    Heard();
}

void InAppUpdateLoadable::OnLoadProgress(std::int64_t loaded)
{
    std::int64_t total = totalBytes.load();
    // 50 of 200 bytes gives 0.25; an unknown total of 0 gives 0 instead of a division by zero.
    progress_ = total > 0 ? static_cast<float>(static_cast<double>(loaded) / static_cast<double>(total)) : 0.f;
    std::string text = LoadableObject::BytesToString(loaded, total);
    {
        std::lock_guard lock(mutex_);
        progressString = std::move(text);
    }
    // Raised by each report, even one with an unchanged byte count.
    Heard();
}

Engine::Routine InAppUpdateLoadable::GetEnumerator()
{
    // The item is a parameter, not a capture: the coroutine keeps its own copy of a parameter,
    // while captures would die with the temporary lambda.
    return [](std::shared_ptr<InAppUpdateLoadable> self) -> Engine::Routine {
        std::shared_ptr<IPlatform> check;
        {
            std::lock_guard lock(self->mutex_);
            // Copied so that the check runs without the lock, which Dispose takes too, and so that
            // the platform outlives a Dispose during its own call.
            check = self->platform;
        }
        if (check) {
            try {
                check->CheckForUpdates(self);
            } catch (...) {
                QelDebugExtensions::Exception(QelDebug::SceneLoader, "Check app version", std::current_exception());
                // The loop below is then never entered.
                self->Dispose();
            }
        }
        // A download that reports keeps the wait alive; a plug-in that says nothing does not.
        unsigned lastHeard = self->heard_.load();
        // A last report at second 12 moves the end of the wait to second 22.
        float silentSince = Engine::Time::RealtimeSinceStartup();
        while (self->isUpdateInProgress.load()) {
            if (unsigned heard = self->heard_.load(); heard != lastHeard) {
                lastHeard = heard;
                silentSince = Engine::Time::RealtimeSinceStartup();
            } else if (Engine::Time::RealtimeSinceStartup() - silentSince >= silenceLimit) {
                QelDebugExtensions::Warning(QelDebug::SceneLoader,
                                            "The update check gave no answer in time: the game goes on without it.");
                self->Dispose();
                break;
            }
            co_await Engine::NextFrame{};
        }
    }(shared_from_this());
}

}  // namespace Qel::Services

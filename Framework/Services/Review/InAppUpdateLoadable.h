#pragma once
// The first transition's wait for the store's update check: in progress until the update plug-in
// says the game may go on, the check fails, or the plug-in stays silent for `silenceLimit` seconds
// of real time, so that start-up never hangs on it. The plug-in writes from its own thread; every
// field it touches is atomic or under the lock.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "Framework/Scenes/ILoadable.h"

namespace Qel::Services {

class InAppUpdateLoadable : public ILoadable, public std::enable_shared_from_this<InAppUpdateLoadable> {
public:
    // The check to run: hands the plug-in a listener that reports to the item.
    class IPlatform {
    public:
        virtual ~IPlatform() = default;
        virtual void CheckForUpdates(std::shared_ptr<InAppUpdateLoadable> loadable) = 0;
    };

    static constexpr float silenceLimit = 10;

    explicit InAppUpdateLoadable(std::shared_ptr<IPlatform> platform);

    std::string identifier() const override { return "Update application version"; }
    bool isDone() const override { return !isUpdateInProgress.load(); }
    float progress() const override { return progress_.load(); }
    std::optional<std::string> GetProgressBytesString() const override;
    Engine::Routine GetEnumerator() override;
    void Dispose() override;

    // From the plug-in, on any thread.
    void OnSkipped() { Dispose(); }
    void OnBeginLoad(std::int64_t totalBytes);
    void OnLoadProgress(std::int64_t loadedBytes);

private:
    void Heard() { heard_.fetch_add(1); }

    std::atomic<bool> isUpdateInProgress{true};
    std::atomic<std::int64_t> totalBytes{0};
    std::atomic<float> progress_{0};
    std::atomic<unsigned> heard_{0};
    mutable std::mutex mutex_;
    std::string progressString = "...";
    std::shared_ptr<IPlatform> platform;
};

}  // namespace Qel::Services

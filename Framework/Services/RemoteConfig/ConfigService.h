#pragma once
// The remote values of a phone: activates the values stored by the last fetch, then fetches fresh
// ones once; done after that attempt, whatever its outcome. The service's tasks end on its own
// threads, so the end is taken under a lock and the waiting callbacks go to the main thread.

#include <atomic>
#include <mutex>
#include <vector>

#include "Framework/Services/RemoteConfig/RemoteConfig.h"

namespace Engine {
class RemoteConfigService;
}

namespace Qel::Services {

class ConfigService : public RemoteConfig::IService, public std::enable_shared_from_this<ConfigService> {
public:
    explicit ConfigService(Engine::RemoteConfigService& remote);
    // Starts the two tasks; separate from the constructor, since their ends hold the service.
    void Start();

    std::string identifier() const override { return "Remote Config update"; }
    bool isDone() const override { return done_.load(); }
    float progress() const override { return isDone() ? 1.f : 0.f; }
    std::optional<std::string> GetProgressBytesString() const override { return std::string(); }
    Engine::Routine GetEnumerator() override;
    void Dispose() override {}

    void OnUpdated(Action callback) override;
    void RemoveOnUpdated(const Action& callback) override;
    std::string GetString(std::string_view key) const override;
    int GetInt(std::string_view key) const override;
    bool GetBool(std::string_view key) const override;
    nlohmann::json GetDictionary(std::string_view key) const override;

private:
    void Finish();

    Engine::RemoteConfigService& remote_;
    std::atomic<bool> done_{false};
    mutable std::mutex mutex_;
    std::vector<Action> pending_;
};

}  // namespace Qel::Services

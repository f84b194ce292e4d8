#include "Framework/Services/RemoteConfig/RemoteConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Device/Device.h"
#include "Engine/World/RunStatic.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Services/RemoteConfig/ConfigService.h"
#include "Framework/Utils/Utils.h"

namespace Qel::Services {

namespace {

// Off the phone, and when the phone's service is missing: done, and without values.
class InvalidService final : public RemoteConfig::IService {
public:
    std::string identifier() const override { return "RemoteConfig update"; }
    bool isDone() const override { return true; }
    float progress() const override { return 1; }
    std::optional<std::string> GetProgressBytesString() const override { return std::string(); }
    Engine::Routine GetEnumerator() override { return {}; }
    void Dispose() override {}

    void OnUpdated(Action callback) override
    {
        // Runs inside the call and stores nothing, which is why RemoveOnUpdated has nothing to
        // undo.
        if (callback) callback();
    }
    void RemoveOnUpdated(const Action&) override {}
    std::string GetString(std::string_view key) const override { Missing(key); }
    int GetInt(std::string_view key) const override { Missing(key); }
    bool GetBool(std::string_view key) const override { Missing(key); }
    nlohmann::json GetDictionary(std::string_view key) const override { Missing(key); }

private:
    // Being noreturn lets the four getters call it without a return statement of their own.
    [[noreturn]] static void Missing(std::string_view key)
    {
        throw std::out_of_range("The given key '" + std::string(key) + "' was not present in the remote values.");
    }
};

// Empty until GetService fills it. It is a shared pointer because the scene loader is handed the
// same object as a loadable.
Engine::RunStatic<std::shared_ptr<RemoteConfig::IService>> service;

std::shared_ptr<RemoteConfig::IService> MakeService()
{
    if (!Engine::Device::IsMobile()) return std::make_shared<InvalidService>();
    try {
        Engine::RemoteConfigService* remote = Engine::Device::RemoteConfig();
        if (!remote) throw std::runtime_error("the device has no remote-configuration service");
        auto config = std::make_shared<ConfigService>(*remote);
        // Called once make_shared has returned: during construction no shared pointer owns the
        // object yet, so shared_from_this would throw.
        config->Start();
        return config;
    } catch (...) {
        Utils::LogException(std::current_exception(), "RemoteConfig");
        return std::make_shared<InvalidService>();
    }
}

// Any exception counts as not found, not just a missing key. Off the phone GetInt("rate", 1)
// reaches Missing, which throws, and the caller gets 1; with throwOnNotFound set the same
// exception goes on to the caller.
template <class T, class Read>
T Read_(std::string_view key, T fallback, bool throwOnNotFound, Read read)
{
    try {
        return read(RemoteConfig::GetService(), key);
    } catch (...) {
        if (throwOnNotFound) throw;
        return fallback;
    }
}

}  // namespace

RemoteConfig::IService& RemoteConfig::GetService()
{
    if (!*service) *service = MakeService();
    return **service;
}

bool RemoteConfig::IsUpdated()
{
    // Tests the pointer first, since this may be asked before anything has made the service.
    return *service && (*service)->isDone();
}

void RemoteConfig::Update(Action callback)
{
    GetService().OnUpdated(std::move(callback));
}

void RemoteConfig::UpdateWhileSceneLoading()
{
    // Called for its side effect: it fills the pointer that the next line dereferences.
    GetService();
    if (!(*service)->isDone()) SceneLoaderBase::AddLoadable(*service);
}

std::string RemoteConfig::GetString(std::string_view key, std::string fallback, bool throwOnNotFound)
{
    return Read_(key, std::move(fallback), throwOnNotFound,
                 [](IService& s, std::string_view k) { return s.GetString(k); });
}

int RemoteConfig::GetInt(std::string_view key, int fallback, bool throwOnNotFound)
{
    return Read_(key, fallback, throwOnNotFound, [](IService& s, std::string_view k) { return s.GetInt(k); });
}

bool RemoteConfig::GetBool(std::string_view key, bool fallback, bool throwOnNotFound)
{
    return Read_(key, fallback, throwOnNotFound, [](IService& s, std::string_view k) { return s.GetBool(k); });
}

nlohmann::json RemoteConfig::GetDictionary(std::string_view key, const nlohmann::json& fallback, bool throwOnNotFound)
{
    // The fallback is copied into the template's parameter even when the key is found.
    return Read_(key, fallback, throwOnNotFound, [](IService& s, std::string_view k) { return s.GetDictionary(k); });
}

}  // namespace Qel::Services

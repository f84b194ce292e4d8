/*
 * Brings remote values up to date once and tells waiting code when they are final. Start activates
 * the stored values, then fetches new ones, and Finish sets the done flag and releases the
 * callbacks gathered by OnUpdated. The flag and the list share one mutex, while the getters read
 * straight from the remote service.
 */
#include "Framework/Services/RemoteConfig/ConfigService.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Device/Services/RemoteConfigService.h"
#include "Engine/World/Routine.h"
#include "Framework/Timing/NextFrameCall.h"

namespace Qel::Services {

ConfigService::ConfigService(Engine::RemoteConfigService& remote) : remote_(remote) {}

void ConfigService::Start()
{
    // Whatever the stored values do, a fetch follows; whatever the fetch does, the values are final.
    std::weak_ptr<ConfigService> weak = shared_from_this();
    // The callbacks hold weak pointers, so a pending request does not keep the service alive; if
    // it is gone, the chain simply ends. shared_from_this requires an owner in a shared_ptr.
    remote_.ActivateStored([weak](bool) {
        auto self = weak.lock();
        if (!self) return;
        self->remote_.FetchAndActivate([weak](bool) {
            if (auto done = weak.lock()) done->Finish();
        });
    });
}

void ConfigService::Finish()
{
    std::vector<Action> callbacks;
    {
        std::lock_guard lock(mutex_);
        done_ = true;
        // The list is emptied under the lock but run later without it, so a callback may itself
        // call OnUpdated or RemoveOnUpdated.
        callbacks.swap(pending_);
    }
    if (callbacks.empty()) return;
    NextFrameCall::Add([callbacks = std::move(callbacks)] {
        for (auto& callback : callbacks)
            if (callback) callback();
    });
}

void ConfigService::OnUpdated(Action callback)
{
    {
        // The done flag and the list change together, so a callback added while the values
        // arrive is either taken by Finish or sees the flag set.
        std::lock_guard lock(mutex_);
        if (!done_) {
            pending_.push_back(std::move(callback));
            return;
        }
    }
    // Once the values are final, the callback runs at once, inside this call and outside the lock.
    if (callback) callback();
}

void ConfigService::RemoveOnUpdated(const Action& callback)
{
    std::lock_guard lock(mutex_);
    // Reaches only callbacks still waiting; those taken by Finish are no longer in this list.
    std::erase(pending_, callback);
}

Engine::Routine ConfigService::GetEnumerator()
{
    // The service is passed as a parameter, not captured: parameters are copied into the
    // coroutine's frame, so it lives as long as the wait, while a capture would die with the
    // temporary lambda.
    return [](std::shared_ptr<ConfigService> self) -> Engine::Routine {
        while (!self->isDone()) co_await Engine::NextFrame{};
    }(shared_from_this());
}

std::string ConfigService::GetString(std::string_view key) const
{
    return remote_.GetString(key);
}

int ConfigService::GetInt(std::string_view key) const
{
    std::int64_t value = remote_.GetLong(key);
    // Throws instead of wrapping: 3000000000 fits the 64-bit value but not an int.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw std::overflow_error("remote value '" + std::string(key) + "' is out of the 32-bit range");
    return static_cast<int>(value);
}

bool ConfigService::GetBool(std::string_view key) const
{
    return remote_.GetBool(key);
}

nlohmann::json ConfigService::GetDictionary(std::string_view key) const
{
    std::string text = remote_.GetString(key);
    // An empty value gives JSON null. Malformed text throws from parse, and valid JSON of another
    // kind, such as [1,2], throws below.
    if (text.empty()) return nullptr;
    nlohmann::json value = nlohmann::json::parse(text);
    if (!value.is_object()) throw std::invalid_argument("remote value '" + std::string(key) + "' is not a JSON object");
    return value;
}

}  // namespace Qel::Services

// Remote values of the simulated phone: a fetch reads the JSON object of the remote-values file
// (no file: no values), activating makes the last fetch's values current, and both report
// their end as the tests ask: at once, late, from another thread, or as a failure.

#include <fmt/format.h>

#include <map>
#include <mutex>

#include "Engine/Core/Log.h"
#include "Engine/Device/JsonFile.h"
#include "Engine/Device/Phone/PhoneParts.h"
#include "Engine/Device/Phone/SimulatedPhone.h"
#include "Engine/Device/Services/RemoteConfigService.h"

namespace Engine {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// Keeps two sets of values: stored_ from the last good fetch and current_, which readers see. The
// mutex guards both, because a task may run on the queue's worker thread while another thread
// reads.
class SimulatedRemoteConfig final : public RemoteConfigService {
public:
    explicit SimulatedRemoteConfig(SimulatedPhone& phone) : phone_(phone) {}

    void ActivateStored(Done done) override
    {
        Log::Info("Simulated phone: remote configuration activates the stored values");
        Finish(std::move(done), [this] {
            std::lock_guard lock(mutex_);
            // Copied, so the stored values can be activated again. Before any fetch this succeeds
            // and leaves no values.
            current_ = stored_;
            return true;
        });
    }

    void FetchAndActivate(Done done) override
    {
        Log::Info("Simulated phone: remote configuration fetches");
        Finish(std::move(done), [this] {
            // The file is read into a local map without the lock, so readers are not held up and a
            // failed read leaves both sets as they were.
            Values fetched;
            if (!Read(fetched)) return false;
            std::lock_guard lock(mutex_);
            stored_ = fetched;
            current_ = std::move(fetched);
            return true;
        });
    }

    RemoteValue Value(std::string_view key) const override
    {
        std::lock_guard lock(mutex_);
        // The map's transparent comparison lets it search by string_view without building a
        // string.
        auto it = current_.find(key);
        return it == current_.end() ? RemoteValue() : RemoteValue(it->first, it->second);
    }

    std::vector<std::string> Keys() const override
    {
        std::lock_guard lock(mutex_);
        std::vector<std::string> keys;
        for (auto& [k, v] : current_) keys.push_back(k);
        return keys;
    }

private:
    // The task runs when its answer comes, so that a late fetch reads the file late.
    void Finish(Done done, std::function<bool()> task)
    {
        const ServiceBehaviour& behaviour = phone_.Behaviour(PhoneService::RemoteConfig);
        // Taken when the task is asked for, so later changes to the flag do not reach an answer
        // already queued.
        bool fail = behaviour.fail;
        phone_.Answers().Answer(behaviour, [done = std::move(done), task = std::move(task), fail] {
            // A simulated failure skips the task altogether, so no values change. The task has
            // released the mutex by the time it returns, which lets the callback read values.
            bool ok = !fail && task();
            if (done) done(ok);
        });
    }

    // Returns true with nothing added when no file is set or found, and false after logging when
    // the file cannot be used.
    bool Read(Values& into) const
    {
        const auto& file = phone_.Settings().remoteConfigFile;
        std::error_code ec;
        // With the error code given, a failing check does not throw and counts as no file.
        if (file.empty() || !std::filesystem::exists(file, ec)) return true;
        try {
            auto root = JsonFile::ReadFile(file);
            if (!root.is_object())
                throw std::runtime_error(fmt::format("{}:1: remote values must be a JSON object", file.string()));
            for (auto& [key, value] : root.items()) {
                // Texts are stored without their JSON quotes, numbers and flags as JSON writes
                // them: 7 becomes "7" and true becomes "true". A null, list or object fails the
                // whole fetch, even if earlier keys were fine.
                if (value.is_string())
                    into[key] = value.get<std::string>();
                else if (value.is_boolean() || value.is_number())
                    into[key] = value.dump();
                else
                    throw std::runtime_error(
                        fmt::format("{}: remote value \"{}\" must be text, a number or a flag", file.string(), key));
            }
            return true;
        } catch (const std::exception& e) {
            Log::Error("{}", e.what());
            return false;
        }
    }

    SimulatedPhone& phone_;
    mutable std::mutex mutex_;
    Values stored_, current_;
};

}  // namespace

std::unique_ptr<RemoteConfigService> MakeSimulatedRemoteConfig(SimulatedPhone& phone)
{
    return std::make_unique<SimulatedRemoteConfig>(phone);
}

}  // namespace Engine

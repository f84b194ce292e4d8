#pragma once
// A remote-configuration service: typed values by key that arrive from outside. Activating
// the stored values and fetching fresh ones are tasks whose end is reported to a callback on
// the service's own thread (or late, or at once); the callback must post to the main thread.
// Reading values is safe from any thread.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A key without a value, or a value that does not read as the type asked for.
class RemoteConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One value as the service gives it: text that reads as the other types where it can.
class RemoteValue {
public:
    RemoteValue() = default;
    RemoteValue(std::string key, std::string text) : key_(std::move(key)), text_(std::move(text)), has_(true) {}

    bool HasValue() const { return has_; }
    const std::string& Text() const;
    bool AsBool() const;          // true/false, 1/0, yes/no, on/off (any case)
    std::int64_t AsLong() const;  // the whole text as a decimal integer
    double AsDouble() const;

private:
    [[noreturn]] void Fail(const char* kind) const;
    std::string key_, text_;
    bool has_ = false;
};

class RemoteConfigService {
public:
    using Done = std::function<void(bool succeeded)>;
    virtual ~RemoteConfigService() = default;

    // Makes the values of the last fetch the current ones.
    virtual void ActivateStored(Done done) = 0;
    // Fetches fresh values and makes them the current ones.
    virtual void FetchAndActivate(Done done) = 0;

    virtual RemoteValue Value(std::string_view key) const = 0;
    virtual std::vector<std::string> Keys() const = 0;

    // The typed reads throw RemoteConfigError when there is no value or it does not read so.
    std::string GetString(std::string_view key) const { return Need(key).Text(); }
    bool GetBool(std::string_view key) const { return Need(key).AsBool(); }
    std::int64_t GetLong(std::string_view key) const { return Need(key).AsLong(); }
    double GetDouble(std::string_view key) const { return Need(key).AsDouble(); }

private:
    RemoteValue Need(std::string_view key) const
    {
        RemoteValue v = Value(key);
        if (!v.HasValue()) throw RemoteConfigError("no remote value for key \"" + std::string(key) + "\"");
        return v;
    }
};

}  // namespace Engine

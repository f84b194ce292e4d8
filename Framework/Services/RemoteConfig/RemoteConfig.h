#pragma once
// The remote values of the run, behind one static face. The service is made on first use: on a
// phone it reads the device's remote-configuration service (stored values first, then one fetch),
// elsewhere it is an always-done stand-in whose getters fail, so every read gives the caller's
// default and every update callback runs at once.
//
//     RemoteConfig::Update([] { int n = RemoteConfig::GetInt("rate", 1); });

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Framework/Events/Delegate.h"
#include "Framework/Scenes/ILoadable.h"

namespace Qel::Services {

class RemoteConfig {
public:
    // What the facade reads: a loadable item that is done once the values have arrived.
    class IService : public ILoadable {
    public:
        // Main thread. A callback added before the values arrive runs on a later frame, one added
        // after at once; none is lost in between.
        virtual void OnUpdated(Action callback) = 0;
        virtual void RemoveOnUpdated(const Action& callback) = 0;
        // Each throws when it cannot give a value for the key.
        virtual std::string GetString(std::string_view key) const = 0;
        virtual int GetInt(std::string_view key) const = 0;
        virtual bool GetBool(std::string_view key) const = 0;
        // The text value parsed as a JSON object; null for an empty value.
        virtual nlohmann::json GetDictionary(std::string_view key) const = 0;
    };

    static IService& GetService();
    // A service exists and its values have arrived; makes none.
    static bool IsUpdated();
    static void Update(Action callback);
    // The next transition waits for the values, unless they are here already.
    static void UpdateWhileSceneLoading();

    static std::string GetString(std::string_view key, std::string fallback = {}, bool throwOnNotFound = false);
    static int GetInt(std::string_view key, int fallback = 0, bool throwOnNotFound = false);
    static bool GetBool(std::string_view key, bool fallback = false, bool throwOnNotFound = false);
    static nlohmann::json GetDictionary(std::string_view key, const nlohmann::json& fallback,
                                        bool throwOnNotFound = false);
};

}  // namespace Qel::Services

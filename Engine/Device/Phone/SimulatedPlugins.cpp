// The plug-in classes a phone build reaches through the native bridge, as the simulated phone
// offers them: each records its calls and answers its listeners as the tests ask.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Device/NativeBridge.h"
#include "Engine/Device/NativeProxy.h"
#include "Engine/Device/Phone/PhoneParts.h"
#include "Engine/Device/Phone/SimulatedPhone.h"
#include "Engine/Device/SystemLanguage.h"

namespace Engine {
namespace {

using Args = std::span<const NativeValue>;

// Base of the plug-in classes. CallStatic is the fixed entry that logs, records and applies the
// simulated failure, and Call is where each plug-in handles its own methods. The helpers between
// them check arguments and throw NativeError when a call does not fit.
class SimulatedPlugin : public NativeClass {
public:
    SimulatedPlugin(SimulatedPhone& phone, const char* className, PhoneService service)
        : phone_(phone), className_(className), service_(service)
    {
    }

    NativeValue CallStatic(std::string_view method, Args args) final
    {
        std::vector<std::string> shown;
        for (auto& a : args) shown.push_back(Describe(a));
        Log::Info("Simulated phone: {}.{}({})", className_, method, fmt::join(shown, ", "));
        // Recorded before the failure check and before Call looks at the arguments, so tests also
        // see calls that end in an exception, even those with an unknown method name.
        phone_.Record(PluginCall{className_, std::string(method), {args.begin(), args.end()}});
        if (phone_.Behaviour(service_).fail && FailsByThrowing())
            throw NativeError(fmt::format("{}.{} failed (simulated)", className_, method));
        return Call(method, args);
    }

protected:
    virtual NativeValue Call(std::string_view method, Args args) = 0;
    // Plug-ins that report failure to a listener instead answer normally and say so there.
    virtual bool FailsByThrowing() const { return true; }

    // Serves for an unknown name and, through Expect, for a wrong argument count, so the message
    // gives both the name and the count.
    [[noreturn]] void NoSuchMethod(std::string_view method, Args args) const
    {
        throw NativeError(fmt::format("no such method: {}.{} with {} arguments", className_, method, args.size()));
    }
    // The kind must match exactly, with no conversion: an int is refused where a std::int64_t is
    // asked for. The returned reference points into the caller's arguments and lives no longer
    // than they do.
    template <class T>
    const T& Arg(std::string_view method, Args args, std::size_t i) const
    {
        if (i >= args.size() || !std::holds_alternative<T>(args[i]))
            throw NativeError(fmt::format("{}.{}: argument {} is missing or of the wrong kind", className_, method, i));
        return std::get<T>(args[i]);
    }
    void Expect(std::string_view method, Args args, std::size_t count) const
    {
        if (args.size() != count) NoSuchMethod(method, args);
    }
    // Accepts exactly one argument, a listener that is not null. The shared pointer is copied, so
    // the listener stays alive until its answer has been given.
    std::shared_ptr<NativeProxy> Listener(std::string_view method, Args args) const
    {
        Expect(method, args, 1);
        auto proxy = Arg<std::shared_ptr<NativeProxy>>(method, args, 0);
        if (!proxy) throw NativeError(fmt::format("{}.{}: null listener", className_, method));
        return proxy;
    }
    // A step that calls the listener's method by name with the given arguments.
    static std::function<void()> Tell(std::shared_ptr<NativeProxy> proxy, std::string method,
                                      std::vector<NativeValue> args = {})
    {
        // Everything is captured by value, because a late or threaded step runs after the plug-in
        // call and its arguments are gone.
        return [proxy = std::move(proxy), method = std::move(method), args = std::move(args)] {
            proxy->Invoke(method, args);
        };
    }

    SimulatedPhone& phone_;
    std::string className_;
    PhoneService service_;
};

// Keeps the scheduled notifications in the phone's own list as pairs of id and JSON text. Each
// method takes the activity as its first argument, so an id or a record is argument 1.
class NotificationPlugin final : public SimulatedPlugin {
public:
    explicit NotificationPlugin(SimulatedPhone& p)
        : SimulatedPlugin(p, SimulatedPhone::notificationClass, PhoneService::Notification)
    {
    }

private:
    NativeValue Call(std::string_view m, Args args) override
    {
        Arg<NativeActivity>(m, args, 0);
        auto& list = phone_.Notifications();
        // Held for the rest of the call. CallStatic has already finished recording by now; calling
        // Record from here would lock the same mutex again and hang.
        std::lock_guard lock(phone_.Mutex());
        if (m == "initNotification") {
            Expect(m, args, 2);
            const auto& record = Arg<std::string>(m, args, 1);
            // With exceptions turned off, broken JSON comes back as a discarded value, so the
            // check below reports it as a NativeError like the other bad records.
            auto json = nlohmann::json::parse(record, nullptr, false);
            if (json.is_discarded() || !json.is_object() || !json.contains("id") || !json["id"].is_number_integer())
                throw NativeError("initNotification: the record is not a notification with an id");
            int id = json["id"].get<int>();
            // An id appears at most once: scheduling 1, 2 and then 1 again leaves 2 followed by
            // the new 1.
            std::erase_if(list, [id](auto& n) { return n.first == id; });
            list.emplace_back(id, record);
            return {};
        }
        if (m == "cancelNotificationById") {
            Expect(m, args, 2);
            int id = Arg<int>(m, args, 1);
            // Cancelling an id that is not scheduled changes nothing and is no error.
            std::erase_if(list, [id](auto& n) { return n.first == id; });
            return {};
        }
        if (m == "cancelAllNotification") {
            Expect(m, args, 1);
            list.clear();
            return {};
        }
        // Accepted so that the game's calls succeed, but the list stays as it is.
        if (m == "cancelObsoleteNotifications" || m == "restoreNotifications") {
            Expect(m, args, 1);
            return {};
        }
        if (m == "getAllSavedNotificationsString") {
            Expect(m, args, 1);
            // The first line holds the count and each notification follows on its own line, as in
            // "Notifications: 1" and then "7: " with its record.
            std::string text = fmt::format("Notifications: {}", list.size());
            for (auto& [id, record] : list) text += fmt::format("\n{}: {}", id, record);
            return text;
        }
        if (m == "getLastIntentContent") {
            Expect(m, args, 1);
            return phone_.Settings().launchIntent;
        }
        NoSuchMethod(m, args);
    }
};

// Only checks that the call is well formed; its trace is the log line and the record made in
// CallStatic.
class VibrationPlugin final : public SimulatedPlugin {
public:
    explicit VibrationPlugin(SimulatedPhone& p)
        : SimulatedPlugin(p, SimulatedPhone::vibrationClass, PhoneService::Vibration)
    {
    }

private:
    NativeValue Call(std::string_view m, Args args) override
    {
        if (m == "Vibrate") {
            Expect(m, args, 1);
            // The value is not used; the call is made for its check, which throws on a missing or
            // wrong argument.
            Arg<std::int64_t>(m, args, 0);
        } else if (m == "VibratePattern") {
            Expect(m, args, 1);
            Arg<std::vector<std::int64_t>>(m, args, 0);
        } else if (m == "Stop") {
            Expect(m, args, 0);
        } else {
            NoSuchMethod(m, args);
        }
        return {};
    }
};

class ReviewPlugin final : public SimulatedPlugin {
public:
    explicit ReviewPlugin(SimulatedPhone& p) : SimulatedPlugin(p, SimulatedPhone::reviewClass, PhoneService::Review) {}

private:
    // With the fail flag set, launch still returns normally and the listener hears onFailed.
    bool FailsByThrowing() const override { return false; }
    NativeValue Call(std::string_view m, Args args) override
    {
        if (m != "launch") NoSuchMethod(m, args);
        auto listener = Listener(m, args);
        const auto& behaviour = phone_.Behaviour(PhoneService::Review);
        // The outcome is picked when launch is called, so changing the fail flag afterwards does
        // not alter an answer already queued.
        phone_.Answers().Answer(behaviour, Tell(listener, behaviour.fail ? "onFailed" : "onComplete"));
        return {};
    }
};

// Keeps the default way of failing: with the fail flag set, check throws and the listener hears
// nothing.
class UpdatePlugin final : public SimulatedPlugin {
public:
    explicit UpdatePlugin(SimulatedPhone& p) : SimulatedPlugin(p, SimulatedPhone::updateClass, PhoneService::Update) {}

private:
    static constexpr int progressSteps = 4;

    NativeValue Call(std::string_view m, Args args) override
    {
        if (m != "check") NoSuchMethod(m, args);
        auto listener = Listener(m, args);
        std::vector<std::function<void()>> steps;
        std::int64_t total = phone_.Settings().updateDownloadBytes;
        if (total > 0) {
            // A download the player cannot finish here: it begins, makes progress and is then skipped.
            steps.push_back(Tell(listener, "onBeginLoadAppUpdate", {NativeValue(total)}));
            // Multiplying before dividing keeps the rounding small and ends exactly on the total:
            // 10 bytes are reported as 2, 5, 7 and 10.
            for (int i = 1; i <= progressSteps; ++i)
                steps.push_back(Tell(listener, "onLoadProgressAppUpdated", {NativeValue(total * i / progressSteps)}));
        }
        steps.push_back(Tell(listener, "onSkippedAppUpdate"));
        // All steps go in as one answer to keep their order. Late with a delay of 0.5, a download
        // begins after 0.5 seconds, progresses from 1 to 2.5 and is skipped at 3.
        phone_.Answers().Answer(phone_.Behaviour(PhoneService::Update), std::move(steps));
        return {};
    }
};

class LocalePlugin final : public SimulatedPlugin {
public:
    explicit LocalePlugin(SimulatedPhone& p) : SimulatedPlugin(p, SimulatedPhone::localeClass, PhoneService::Locale) {}

private:
    // The one call a game makes: the default locale's language named in US English.
    NativeValue Call(std::string_view m, Args args) override
    {
        if (m != "getDefaultDisplayLanguage") NoSuchMethod(m, args);
        Expect(m, args, 1);
        if (Arg<std::string>(m, args, 0) != "en-US")
            throw NativeError("getDefaultDisplayLanguage: only en-US names are simulated");
        const auto& s = phone_.Settings();
        // A display name given in the settings wins and is returned unchanged, before the language
        // setting is looked at.
        if (!s.javaDisplayLanguage.empty()) return s.javaDisplayLanguage;
        SystemLanguage language = s.language.empty() ? SystemLanguage::English : SystemLanguageFromName(s.language);
        switch (language) {
        // The display language carries no script or region, so both kinds of Chinese share one
        // name.
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional: return std::string("Chinese");
        case SystemLanguage::SerboCroatian: return std::string("Serbian");
        // An unknown language still yields a real language's name, so the caller gets neither an
        // error nor an empty text.
        case SystemLanguage::Unknown: return std::string("Zulu");
        default: return std::string(ToString(language));
        }
    }
};

}  // namespace

// Each plug-in keeps a reference to the phone, so these registrations may last only as long as it
// does; the phone's destructor removes them.
void RegisterSimulatedPlugins(SimulatedPhone& phone)
{
    NativeBridge::Register(SimulatedPhone::notificationClass, std::make_shared<NotificationPlugin>(phone));
    NativeBridge::Register(SimulatedPhone::vibrationClass, std::make_shared<VibrationPlugin>(phone));
    NativeBridge::Register(SimulatedPhone::reviewClass, std::make_shared<ReviewPlugin>(phone));
    NativeBridge::Register(SimulatedPhone::updateClass, std::make_shared<UpdatePlugin>(phone));
    NativeBridge::Register(SimulatedPhone::localeClass, std::make_shared<LocalePlugin>(phone));
}

}  // namespace Engine

#pragma once
// A scene's reminder: three seconds after its object is made on Android, it schedules one
// notification for tomorrow at `minuteOfDay` (local time), in the device's language. A repeating
// reminder is scheduled once per installation: its mark is saved when the phone took it.

#include <string>
#include <vector>

#include "Engine/Device/SystemLanguage.h"
#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Qel {

class NotificationBuilder : public Engine::Component {
    ENGINE_COMPONENT(NotificationBuilder, Engine::Component)
public:
    static constexpr float buildDelay = 3;
    static constexpr const char* buildMarkPrefix = "BuildNotify_";

    bool buildOnCreate = true;
    // -1: an id made from the object's name and minute, the same in every run.
    int id = -1;
    int minuteOfDay = 600;
    int repeatDays = 0;
    // One entry per language: the language, and at the same index its title and message.
    std::vector<Engine::SystemLanguage> languages;
    std::vector<std::string> titles;
    std::vector<std::string> messages;

    static void Reflect(Engine::Schema<NotificationBuilder>& s);

    // False when nothing was scheduled: already marked, no text, or refused by the phone.
    bool Build();
    int NotificationId() const;
    // Milliseconds since 1970 UTC of tomorrow at that minute of the local day.
    static std::int64_t TomorrowAt(int minuteOfDay);

protected:
    void Awake() override;

private:
    // The index of the device language's entry, else English's, else the first; -1 for none.
    int TextIndex() const;
};

}  // namespace Qel

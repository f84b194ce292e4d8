#pragma once
// The vibration switch, saved as "vibroEnabled", and the calls into the phone's vibration plug-in.
// Only Android phones vibrate; on every other platform the calls do nothing. Once the plug-in is
// found unusable, vibration stays off for the rest of the run.

#include <cstdint>
#include <functional>
#include <vector>

namespace Qel {

class Vibration {
public:
    static constexpr int code_unknown = -1;
    static constexpr int code_disabled = 0;
    static constexpr int code_enabled = 1;
    static constexpr int code_invalid = -5;
    static constexpr const char* settings_enabled = "vibroEnabled";
    static constexpr const char* native_android_class_name = "com.qelplugins.nativevibration.Vibration";

    static bool IsEnabled();
    static void SetEnabled(bool enabled, bool saveSettings = false);
    static void Vibrate(std::int64_t milliseconds);
    static void VibratePattern(const std::vector<std::int64_t>& pattern);
    static void Cancel();
    static bool IsAllowPlatform();
    static int State();

    // Told every change of the switch.
    static void AddListener(std::function<void(bool)> listener);
    static void ClearListeners();
};

}  // namespace Qel

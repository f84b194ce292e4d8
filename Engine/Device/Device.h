#pragma once
// What the device the game runs on offers, behind one face: which platform it is, its language,
// connection, screen sleep and quality levels, its identifier and clipboard, its advert,
// remote-configuration and analytics services (none on the desktop, recording ones on the
// simulated phone) and the application's pause, focus and quit. The desktop is the default.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Device/SystemLanguage.h"
#include "Engine/World/Event.h"

namespace Engine {

class AdsService;
class RemoteConfigService;
class AnalyticsService;
class EngineAnalyticsService;
class SimulatedPhone;
struct DeviceSettings;

enum class RuntimePlatform { Desktop, Android, IPhonePlayer };
enum class NetworkReachability { NotReachable = 0, ViaCarrier = 1, ViaLocalArea = 2 };
// How long the screen may stay lit without a touch: the device's own setting, for ever, or one
// minute (a desktop has only its screen saver, which both timed values leave to the system).
enum class SleepTimeout { System, Never, OneMinute };

// What the developer menu shows about the machine.
struct DeviceInfo {
    std::string model, name, operatingSystem;
    int processorCount = 0;
    int processorFrequencyMHz = 0;
    int systemMemoryMiB = 0;
    int graphicsMemoryMiB = 0;  // 0 until the graphics area knows it
};

class Device {
public:
    // "desktop" or "phone". False, with one line in `error`, for another kind or a bad settings
    // file. The settings come from `DeviceSettings.json` under the content roots.
    static bool Init(std::string_view kind, std::string& error);
    static bool Init(std::string_view kind, const DeviceSettings& settings, std::string& error);
    static const std::string& Kind();
    // Back to the desktop with its defaults; also when the run ends.
    static void Shutdown();

    static RuntimePlatform Platform();
    // The simulated phone may say Android or IPhonePlayer; the desktop is always Desktop.
    static void SetPlatform(RuntimePlatform platform);
    static std::string_view PlatformName();
    static bool IsMobile();

    static const DeviceInfo& Info();
    static void SetGraphicsMemory(int mib);
    static SystemLanguage Language();

    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    static SleepTimeout ScreenSleep();
    static void SetScreenSleep(SleepTimeout timeout);

    static const std::vector<std::string>& QualityNames();
    static int QualityLevel();
    // Clamped to the levels there are; raises qualityChanged when it changes.
    static void SetQualityLevel(int level);
    static inline Event<int> qualityChanged;

    // Stable for the machine (or the simulated phone), 32 hexadecimal digits.
    static std::string UniqueIdentifier();
    // A host, link or access code by name; empty when not set.
    static std::string Setting(std::string_view key);

    // Null on the desktop.
    static AdsService* Ads();
    static RemoteConfigService* RemoteConfig();
    static AnalyticsService* Analytics();
    static EngineAnalyticsService* EngineAnalytics();
    static SimulatedPhone* Phone();

    // The application calls these when its window goes to the background, gains or loses focus,
    // or is asked to close; each raises its event when the state changes.
    static void SetPaused(bool paused);
    static bool IsPaused();
    static void SetFocused(bool focused);
    static bool HasFocus();
    static void RequestQuit();
    static inline Event<bool> pauseChanged;
    static inline Event<bool> focusChanged;
    static inline Event<> quitRequested;
};

}  // namespace Engine

/*
 * Answers questions about the device from one state record shared by the whole program, and lets
 * the application and tests change parts of it. Init checks the kind and the settings before it
 * touches anything, then shuts the previous device down and fills the record anew. Whether a
 * simulated phone exists in that record decides where many answers come from: the settings and the
 * phone, or the Linux machine underneath. Setters for quality, pause and focus store the new value
 * first and raise their event only on a real change. Shutdown puts the defaults back, so the
 * functions also work before Init and after the run.
 */
#include "Engine/Device/Device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <thread>

#include "Engine/Device/Ads/SimulatedAds.h"
#include "Engine/Device/Clipboard.h"
#include "Engine/Device/DeviceSettings.h"
#include "Engine/Device/Identity.h"
#include "Engine/Device/NativeBridge.h"
#include "Engine/Device/Phone/SimulatedPhone.h"
#include "Engine/World/World.h"

namespace Engine {
namespace {

// The position in this list is the quality level, so the order matters: 0 is Low and 2 is High.
// The clamp in SetQualityLevel and the starting level both follow its size.
const std::vector<std::string> qualityNames = {"Low", "Medium", "High"};

// The defaults here describe a focused, unpaused desktop at the highest quality, and Shutdown
// returns to them by assigning a fresh State. A new field is therefore reset without further code,
// unless it needs an order of release, as the phone and its pump do.
struct State {
    std::string kind = "desktop";
    RuntimePlatform platform = RuntimePlatform::Desktop;
    DeviceSettings settings;
    DeviceInfo info;
    // False means that info must be gathered again at the next call of Info; graphicsMemoryMiB may
    // already hold a value by then.
    bool infoRead = false;
    NetworkReachability reachability = NetworkReachability::ViaLocalArea;
    SleepTimeout sleep = SleepTimeout::System;
    int quality = static_cast<int>(qualityNames.size()) - 1;
    bool paused = false, focused = true;
    std::unique_ptr<SimulatedPhone> phone;
    // Handle of the system that pumps the phone; 0 means none is registered.
    int pumpSystem = 0;
};

State& S()
{
    static State state;
    return state;
}

// A file that is missing or unreadable gives empty text, which callers take as "not known".
// Trailing white space is cut, and the cast to unsigned char is needed because std::isspace is
// undefined for negative values.
std::string FirstLine(const char* file)
{
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

std::string OsReleaseName()
{
    std::ifstream in("/etc/os-release");
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("PRETTY_NAME=")) continue;
        // "PRETTY_NAME=" is 12 characters long. PRETTY_NAME="Debian" first becomes "Debian" with
        // its quotes, then loses the first and last character; the size check keeps a lone quote
        // from being cut.
        std::string value = line.substr(12);
        if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
        return value;
    }
    return "Linux";
}

// Every source may fail on its own and then leaves a fallback or a 0, so this never reports an
// error. Graphics memory stays 0 here, and Info puts the known value back.
DeviceInfo DesktopInfo()
{
    DeviceInfo info;
    info.model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (info.model.empty()) info.model = "PC";
    std::array<char, 256> host{};
    // One byte less than the array is offered, so the last one stays zero and the name is
    // terminated even when it is cut short.
    info.name = gethostname(host.data(), host.size() - 1) == 0 ? host.data() : "desktop";
    utsname u{};
    info.operatingSystem = uname(&u) == 0
                               ? fmt::format("{} ({} {} {})", OsReleaseName(), u.sysname, u.release, u.machine)
                               : OsReleaseName();
    // hardware_concurrency may return 0 when the count is unknown, hence the minimum of 1.
    info.processorCount = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // The kernel gives this value in kHz, so 3600000 becomes 3600 MHz. Where the file is absent,
    // the first "cpu MHz" line serves instead: from " 2400.123" after the colon, atoi skips the
    // space and stops at the point, giving 2400.
    if (auto khz = FirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"); !khz.empty()) {
        info.processorFrequencyMHz = std::atoi(khz.c_str()) / 1000;
    } else {
        std::ifstream in("/proc/cpuinfo");
        for (std::string line; std::getline(in, line);)
            if (line.starts_with("cpu MHz")) {
                info.processorFrequencyMHz = std::atoi(line.substr(line.find(':') + 1).c_str());
                break;
            }
    }
    long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf returns -1 on failure, which leaves the size at 0. The product is formed in 64 bits:
    // 4194304 pages of 4096 bytes are 17179869184 bytes, or 16384 MiB.
    if (pages > 0 && pageSize > 0)
        info.systemMemoryMiB = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024LL * 1024));
    return info;
}

DeviceInfo PhoneInfo(const DeviceSettings& s, RuntimePlatform platform)
{
    DeviceInfo info;
    info.model = s.model.empty() ? "Acorn Simulated Phone" : s.model;
    info.name = "Simulated phone";
    info.operatingSystem =
        platform == RuntimePlatform::IPhonePlayer ? "iOS 17.0 (simulated)" : "Android OS 13 / API-33 (simulated)";
    info.processorCount = 8;
    info.processorFrequencyMHz = 2000;
    info.systemMemoryMiB = 4096;
    info.graphicsMemoryMiB = 1024;
    return info;
}

// Names must match exactly, including case. Empty text means the setting was left out and selects
// ViaLocalArea; on false, `out` is untouched.
bool ParseReachability(const std::string& text, NetworkReachability& out)
{
    constexpr std::pair<const char*, NetworkReachability> names[] = {
        {"NotReachable", NetworkReachability::NotReachable},
        {"ViaCarrier", NetworkReachability::ViaCarrier},
        {"ViaLocalArea", NetworkReachability::ViaLocalArea}};
    if (text.empty()) {
        out = NetworkReachability::ViaLocalArea;
        return true;
    }
    for (auto& [name, value] : names)
        if (text == name) {
            out = value;
            return true;
        }
    return false;
}

// Empty text selects Android, and "iOS" is accepted as a second spelling of IPhonePlayer.
bool ParsePlatform(const std::string& text, RuntimePlatform& out)
{
    if (text.empty() || text == "Android") {
        out = RuntimePlatform::Android;
    } else if (text == "IPhonePlayer" || text == "iOS") {
        out = RuntimePlatform::IPhonePlayer;
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool Device::Init(std::string_view kind, std::string& error)
{
    // Checked here as well as in the other overload, so that a wrong kind is reported before the
    // settings file is read.
    if (kind != "desktop" && kind != "phone") {
        error = fmt::format("unknown device \"{}\": the devices are desktop and phone", kind);
        return false;
    }
    try {
        return Init(kind, DeviceSettings::FromContent(), error);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

bool Device::Init(std::string_view kind, const DeviceSettings& settings, std::string& error)
{
    if (kind != "desktop" && kind != "phone") {
        error = fmt::format("unknown device \"{}\": the devices are desktop and phone", kind);
        return false;
    }
    // All checks work on locals and come before Shutdown, so a refused Init leaves the running
    // device as it was.
    NetworkReachability reachability;
    if (!ParseReachability(settings.reachability, reachability)) {
        error = fmt::format("device settings: unknown reachability \"{}\" (NotReachable, ViaCarrier, ViaLocalArea)",
                            settings.reachability);
        return false;
    }
    RuntimePlatform platform = RuntimePlatform::Desktop;
    if (kind == "phone" && !ParsePlatform(settings.platform, platform)) {
        error = fmt::format("device settings: unknown platform \"{}\" (Android, IPhonePlayer)", settings.platform);
        return false;
    }
    // An unrecognised name comes back as Unknown, so the literal name "Unknown" has to be let
    // through separately.
    if (!settings.language.empty() && SystemLanguageFromName(settings.language) == SystemLanguage::Unknown &&
        settings.language != "Unknown") {
        error = fmt::format("device settings: unknown language \"{}\"", settings.language);
        return false;
    }

    Shutdown();
    // The flag outlives Shutdown, since it is not part of State; repeated calls of Init thus add
    // the hook just once.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        World::AddShutdownHook([] { Device::Shutdown(); });
    }
    State& s = S();
    s.kind = std::string(kind);
    s.settings = settings;
    s.reachability = reachability;
    s.platform = platform;
    if (kind == "phone") {
        s.phone = std::make_unique<SimulatedPhone>(settings);
        // The pump looks the phone up through S() on each call instead of capturing a pointer, and
        // does nothing if there is none.
        s.pumpSystem = World::AddSystem(World::Phase::Early, "Simulated phone", [] {
            if (S().phone) S().phone->Pump();
        });
    }
    return true;
}

const std::string& Device::Kind()
{
    return S().kind;
}

void Device::Shutdown()
{
    State& s = S();
    // The pump is removed before the phone it serves is destroyed. The final assignment clears the
    // handle too, so a second Shutdown removes nothing. Values go back to their defaults without
    // raising any event.
    if (s.pumpSystem) World::RemoveSystem(s.pumpSystem);
    s.phone.reset();
    NativeBridge::Clear();
    Clipboard::Reset();
    s = State{};
}

RuntimePlatform Device::Platform()
{
    return S().platform;
}

void Device::SetPlatform(RuntimePlatform platform)
{
    State& s = S();
    if (!s.phone) throw std::logic_error("only the simulated phone can change its platform");
    if (platform == RuntimePlatform::Desktop) throw std::invalid_argument("a phone is Android or IPhonePlayer");
    s.platform = platform;
    // The operating system text depends on the platform, so Info has to build its record again.
    s.infoRead = false;
}

std::string_view Device::PlatformName()
{
    switch (S().platform) {
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    default: return "Desktop";
    }
}

bool Device::IsMobile()
{
    return S().platform != RuntimePlatform::Desktop;
}

// Gathers the facts at the first call and keeps them until SetPlatform or Shutdown. The reference
// points into the shared state, so its contents change when that is refreshed or reset.
const DeviceInfo& Device::Info()
{
    State& s = S();
    if (!s.infoRead) {
        // SetGraphicsMemory may have run before the first call here, and DesktopInfo returns 0 for
        // this field; saving and restoring it keeps the reported size.
        int graphics = s.info.graphicsMemoryMiB;
        s.info = s.phone ? PhoneInfo(s.settings, s.platform) : DesktopInfo();
        if (!s.phone) s.info.graphicsMemoryMiB = graphics;
        s.infoRead = true;
    }
    return s.info;
}

void Device::SetGraphicsMemory(int mib)
{
    if (S().phone) return;
    S().info.graphicsMemoryMiB = mib;
}

SystemLanguage Device::Language()
{
    State& s = S();
    if (!s.phone) return SystemLanguageFromEnvironment();
    return s.settings.language.empty() ? SystemLanguage::English : SystemLanguageFromName(s.settings.language);
}

NetworkReachability Device::InternetReachability()
{
    return S().reachability;
}

void Device::SetInternetReachability(NetworkReachability reachability)
{
    S().reachability = reachability;
}

SleepTimeout Device::ScreenSleep()
{
    return S().sleep;
}

void Device::SetScreenSleep(SleepTimeout timeout)
{
    S().sleep = timeout;
    // On the phone, or while SDL video is not up, the choice is only recorded and the real screen
    // saver is left alone.
    if (S().phone || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (timeout == SleepTimeout::Never)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

const std::vector<std::string>& Device::QualityNames()
{
    return qualityNames;
}

int Device::QualityLevel()
{
    return S().quality;
}

void Device::SetQualityLevel(int level)
{
    // With three levels, 7 becomes 2 and -1 becomes 0. The comparison comes after the clamp, so
    // asking for 7 while at level 2 raises nothing.
    level = std::clamp(level, 0, static_cast<int>(qualityNames.size()) - 1);
    if (level == S().quality) return;
    S().quality = level;
    qualityChanged.Raise(level);
}

std::string Device::UniqueIdentifier()
{
    State& s = S();
    if (!s.phone) return Identity::DesktopMachineId();
    // An empty deviceId counts as "0", so simulated phones without one share the same identifier
    // from run to run.
    return Identity::Md5Hex("simulated-phone:" + (s.settings.deviceId.empty() ? "0" : s.settings.deviceId));
}

std::string Device::Setting(std::string_view key)
{
    return S().settings.Value(key);
}

AdsService* Device::Ads()
{
    return S().phone ? &S().phone->Ads() : nullptr;
}

RemoteConfigService* Device::RemoteConfig()
{
    return S().phone ? &S().phone->RemoteConfig() : nullptr;
}

AnalyticsService* Device::Analytics()
{
    return S().phone ? &S().phone->Analytics() : nullptr;
}

EngineAnalyticsService* Device::EngineAnalytics()
{
    return S().phone ? &S().phone->EngineAnalytics() : nullptr;
}

// Null on the desktop. The state owns the phone, so the pointer must not be kept past Shutdown or
// a successful Init.
SimulatedPhone* Device::Phone()
{
    return S().phone.get();
}

void Device::SetPaused(bool paused)
{
    if (S().paused == paused) return;
    // Stored before the event is raised, so a handler that calls IsPaused sees the new value.
    S().paused = paused;
    pauseChanged.Raise(paused);
}

bool Device::IsPaused()
{
    return S().paused;
}

void Device::SetFocused(bool focused)
{
    if (S().focused == focused) return;
    S().focused = focused;
    focusChanged.Raise(focused);
}

bool Device::HasFocus()
{
    return S().focused;
}

// Keeps no state, so every call raises the event, even when a quit was already requested.
void Device::RequestQuit()
{
    quitRequested.Raise();
}

}  // namespace Engine

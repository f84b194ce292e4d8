// The playtest: runs the real game on a virtual clock with no window on a display, and touches it
// only as a child can, by pointer and keys. It writes a trace, takes pictures, and exits with 0 only
// when its goal was reached with no error logged and no asset missing.

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "BundleServer.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Core/FrameSpans.h"
#include "Engine/Core/Log.h"
#include "Engine/Device/Ads/BannerView.h"
#include "Engine/Device/Ads/SimulatedAds.h"
#include "Engine/Device/Ads/TestAdCard.h"
#include "Engine/Device/Device.h"
#include "Engine/Device/Phone/SimulatedPhone.h"
#include "Engine/Device/Services/AnalyticsService.h"
#include "Engine/Network/Network.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Storage/Folders.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/World/Probe.h"
#include "Engine/World/Resources.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Screen.h"
#include "Engine/World/Time.h"
#include "FrameTimes.h"
#include "Framework/AssetBundles/BundlesSettingsData.h"
#include "Framework/Languages/Languages.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Framework/Localization/LocalizationStorage.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Utils/EnumNames.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"
#include "Game/Scripts/State/MainGameController.h"
#include "Monkey.h"
#include "Options.h"
#include "Patient.h"
#include "Player.h"
#include "Route.h"
#include "Script.h"
#include "Trace.h"

namespace {

using Playtest::Options;

// The examination named in a route's EXAMINATION:SCENE, by the names the card rows use.
std::optional<Game::DiagnosticsTypes> Examination(const std::string& name)
{
    static const char* names[] = {"HEIGHT", "WEIGHT", "TEMPERATURE", "STETHOSCOPE", "HEARING", "VISION", "INJECTION"};
    for (int i = 0; i < static_cast<int>(std::size(names)); ++i)
        if (name == names[i]) return static_cast<Game::DiagnosticsTypes>(i);
    return std::nullopt;
}

// A code for this run alone, from the system's entropy: it is in no file, no option and no log.
std::string DrawAccessCode()
{
    std::random_device entropy;
    std::uniform_int_distribution<int> digit(0, 9);
    std::string code;
    for (int i = 0; i < 6; ++i) code += static_cast<char>('0' + digit(entropy));
    return code;
}

// The screen name a back end recorded, without the quotes its records put round a text.
std::string ScreenOf(const Engine::AnalyticsRecord& record, std::string_view key)
{
    for (auto& [k, v] : record.values)
        if (k == key) return v.size() >= 2 && v.front() == '"' && v.back() == '"' ? v.substr(1, v.size() - 2) : v;
    return {};
}

// The resident memory of this process, from the kernel's count of pages.
double ResidentMiB()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    long size = 0, resident = 0;
    int read = std::fscanf(statm, "%ld %ld", &size, &resident);
    std::fclose(statm);
    return read == 2 ? static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0)
                     : 0;
}

// Marks a folder as a playtest's home, so that a later run may empty it.
constexpr const char* homeMark = ".acorn-playtest-home";

// Empties a home as on a first install; only a folder that is empty or was a playtest's home.
bool EmptyHome(const std::filesystem::path& home, std::string& error)
{
    std::error_code failed;
    if (!std::filesystem::exists(home)) return true;
    bool empty = std::filesystem::is_directory(home) && std::filesystem::is_empty(home);
    if (!empty && !std::filesystem::exists(home / homeMark)) {
        error = "--fresh-home empties only a folder a playtest made its home, not " + home.string();
        return false;
    }
    for (auto& entry : std::filesystem::directory_iterator(home)) std::filesystem::remove_all(entry.path(), failed);
    if (failed) error = "cannot empty " + home.string() + ": " + failed.message();
    return !failed;
}

// Removes the folder it holds when the run ends, however it ends.
struct TemporaryHome {
    explicit TemporaryHome(std::filesystem::path folder) : path(std::move(folder)) {}
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;
    ~TemporaryHome()
    {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }

private:
    std::filesystem::path path;
};

std::string MakeHome()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "acorn-playtest-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) return {};
    return buffer.data();
}

// With bundles on, where the game's bundles come from: a server of packed files, an address
// where nothing answers, or a server that answers every request with an error.
enum class Bundles { Off, Served, Down, Failing };

double Now()
{
    return static_cast<double>(Engine::Time::RealtimeSinceStartup());
}

// What the game asked of the device, judged once the run has reached its goal: no connection on
// the desktop; on a phone a screen view of every scene shown, in both back ends, and the voices
// from where the run's bundles were to come from.
std::string DeviceFault(int requests, Bundles bundles, Playtest::BundleServer& bundleServer, int voicesHeard,
                        const std::vector<std::string>& scenesShown, Playtest::Trace& trace)
{
    std::string deviceFault;
    if (!Engine::Device::IsMobile() && requests > 0)
        deviceFault = fmt::format("on the desktop the game sent {} web requests; it must open no connection", requests);
    if (auto* phone = Engine::Device::Phone()) {
        std::set<std::string, std::less<>> mobile, engine;
        for (auto& record : phone->AnalyticsEvents()) {
            bool mobileView = record.backEnd == "mobile" && record.name == Engine::AnalyticsService::screenViewEvent;
            bool engineView = record.backEnd == "engine" && record.name == "LogScreen";
            std::string screen = mobileView   ? ScreenOf(record, Engine::AnalyticsService::screenNameParameter)
                                 : engineView ? ScreenOf(record, "screen")
                                              : std::string();
            if (mobileView) mobile.insert(screen);
            if (engineView) engine.insert(screen);
            trace.Write(Now(), "analytics", {{"backend", record.backEnd}, {"name", record.name}, {"screen", screen}});
        }
        // Every scene of the game that was shown is a screen view, in both back ends.
        for (const std::string& scene : scenesShown) {
            if (!deviceFault.empty()) break;
            if (Game::SceneFromName(scene) == Game::Scenes::None || scene == Qel::SceneLoaderBase::first_scene())
                continue;
            if (!mobile.contains(scene) || !engine.contains(scene))
                deviceFault = fmt::format("the screen view of \"{}\" did not reach the {} analytics", scene,
                                          mobile.contains(scene) ? "engine's" : "mobile");
        }
    }
    // Where the voices came from, judged on a phone, where bundles are used.
    if (bundles != Bundles::Off && Engine::Device::IsMobile() && deviceFault.empty()) {
        int sent = bundleServer.BundlesSent(), answered = bundleServer.Requests();
        bundleServer.Stop();
        trace.Write(Now(), "bundles", {{"sent", sent}, {"answered", answered}, {"voices", voicesHeard}});
        if (bundles == Bundles::Served && sent == 0)
            deviceFault = "with bundles on, the server sent the game no bundle";
        else if (bundles != Bundles::Failing && voicesHeard == 0)
            deviceFault = bundles == Bundles::Served ? "with bundles on, no voice line from the server was heard"
                                                     : "with the server gone, no voice line from the cache was heard";
        else if (bundles == Bundles::Failing && answered == 0)
            deviceFault = "the failing server was never asked";
        // With no alternative root to turn to, a failing server leaves the game silent.
        else if (bundles == Bundles::Failing && voicesHeard > 0 &&
                 Qel::AssetBundles::BundlesSettingsData::Current().global_bundle_storage_alernativePath.empty())
            deviceFault = fmt::format("with the server failing, {} voice lines were heard", voicesHeard);
    }
    return deviceFault;
}

// The phone's banners as they come and go, where they lie on the screen (0 to 1 from the top
// left), and each full-screen advert as it opens: both in the trace.
class AdvertWatch {
public:
    explicit AdvertWatch(Engine::SimulatedAds* ads) : ads_(ads) {}

    // Looks once a frame; true when an advert has just opened, whose picture is wanted.
    bool Look(Playtest::Trace& trace, const std::string& scene)
    {
        std::vector<Engine::Rect> shownNow;
        if (ads_)
            for (auto& banner : ads_->ShownBanners()) shownNow.push_back(banner->PixelRect());
        bool same =
            shownNow.size() == bannersShown_.size() &&
            std::equal(shownNow.begin(), shownNow.end(), bannersShown_.begin(), [](const auto& a, const auto& b) {
                return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
            });
        if (!same) {
            bannersShown_ = shownNow;
            auto w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
            nlohmann::json rects = nlohmann::json::array();
            for (auto& r : shownNow) rects.push_back({r.x / w, r.y / h, r.width / w, r.height / h});
            trace.Write(Now(), "banner", {{"scene", scene}, {"rects", rects}});
        }
        Engine::TestAdCard* card = ads_ ? ads_->ActiveCard() : nullptr;
        bool open = card && card->IsOpen();
        bool opened = open && !advertOpen_;
        if (opened) trace.Write(Now(), "advert", {{"scene", scene}, {"label", card->Label()}});
        advertOpen_ = open;
        return opened;
    }

private:
    Engine::SimulatedAds* ads_;
    std::vector<Engine::Rect> bannersShown_;
    bool advertOpen_ = false;
};

// The figures of the run's frames: update and draw times, the longest load and the most texture
// memory at once; with --frames a `frame` event for every drawn frame, with --spans where its time
// went; and a `load` event for every frame that brought a scene to life.
struct FrameRecord {
    Playtest::FrameTimes updates, draws;
    double loadMax = 0, textureMax = 0;

    void Add(const Engine::FrameReport& stats, bool drawn, const Options& o, Playtest::Trace& trace,
             const std::string& scene, const std::string& loadedScene)
    {
        updates.Add(stats.updateMs);
        if (drawn) draws.Add(stats.drawMs);
        if (drawn && o.frames) {
            nlohmann::json frame = {{"scene", scene},
                                    {"update_ms", stats.updateMs},
                                    {"draw_ms", stats.drawMs},
                                    {"calls", stats.drawCalls},
                                    {"triangles", stats.triangles},
                                    {"pixels", std::lround(stats.pixels)},
                                    {"texture_mib", stats.textureMiB},
                                    {"load", stats.loadMs > 0}};
            if (o.spans) {
                // Where the frame's time went, leaving out what took next to none.
                nlohmann::json spans = nlohmann::json::object();
                for (const auto& [name, ms] : Engine::FrameSpans::Current())
                    if (ms >= 0.02) spans[name] = std::round(ms * 1000) / 1000;
                frame["spans"] = std::move(spans);
            }
            trace.Write(Now(), "frame", std::move(frame));
        }
        textureMax = std::max(textureMax, stats.textureMiB);
        loadMax = std::max(loadMax, stats.loadMs);
        if (stats.loadMs > 0) {
            auto parts = nlohmann::json::object();
            for (const auto& [name, ms] : stats.loadParts) parts[name] = std::round(ms * 100) / 100;
            trace.Write(Now(), "load", {{"name", loadedScene}, {"ms", stats.loadMs}, {"parts", parts}});
        }
    }
};

// What went wrong in the game over the run: each warning or error it logged, save those the run
// itself provokes, and each asset it missed.
struct Problems {
    int logged = 0, missing = 0;
    std::string first;  // the player stops at it: whatever comes after is its echo

    void Logged(Engine::LogLevel level, std::string_view text, Bundles bundles, bool monkey, Playtest::Trace& trace)
    {
        if (level == Engine::LogLevel::Info) return;
        // The failing server's answers are what the run provokes: the game reports each and plays on.
        static constexpr std::string_view provoked[] = {"Load error: HTTP error 500", "failure - AssetBundle is null"};
        auto isProvoked = [&](std::string_view p) { return text.find(p) != std::string_view::npos; };
        if (bundles == Bundles::Failing && std::any_of(std::begin(provoked), std::end(provoked), isProvoked)) {
            trace.Write(Now(), "provoked", {{"text", std::string(text)}});
            return;
        }
        // Random touches leave scenes while they still clear, which cuts their fade short; the game
        // warns of every fade cut short, as it must, and that is no fault of the game's.
        if (monkey && level == Engine::LogLevel::Warning &&
            text.find("The current dimming operation is interrupted") != std::string_view::npos) {
            trace.Write(Now(), "fade cut short", {{"text", std::string(text)}});
            return;
        }
        ++logged;
        static const char* names[] = {"info", "warning", "error", "exception"};
        if (first.empty()) first = std::string(names[static_cast<int>(level)]) + " \"" + std::string(text) + "\"";
        trace.Write(Now(), "log", {{"level", names[static_cast<int>(level)]}, {"text", std::string(text)}});
    }

    void Missed(const std::string& kind, const std::string& name, Playtest::Trace& trace)
    {
        ++missing;
        if (first.empty()) first = "missing " + kind + " \"" + name + "\"";
        trace.Write(Now(), "missing", {{"kind", kind}, {"name", name}});
    }
};

// What the run sees of the game as it plays: the scene shown, the sounds started, the hints and
// fades, all in the trace; a new line heard is progress for the player.
struct GameWatch {
    std::string currentScene;
    bool shotWanted = false;               // something new is on the screen: a picture is due
    int goalArrivals = 0;                  // how often the route's goal scene has become active
    std::vector<std::string> scenesShown;  // every scene that became active, in order
    std::string loadedScene;               // the scene built in the current frame, whose load it reports
    int voicesHeard = 0;                   // lines of the current language, from the storage the game loaded them into
    bool firstSceneShown = false;
    std::string shownScene;                    // the scene that faded in last
    std::set<std::string, std::less<>> heard;  // the clips started in the current scene

    void Listen(const Playtest::Route& route, Playtest::Player& player, Playtest::Trace& trace, Problems& problems)
    {
        auto becameActive = [this, &route, &trace](Engine::Scene& scene) {
            if (scene.Name() == currentScene) return;
            currentScene = scene.Name();
            if (currentScene == route.Goal()) ++goalArrivals;
            scenesShown.push_back(currentScene);
            heard.clear();
            trace.Write(Now(), "scene", {{"name", scene.Name()}, {"rss_mib", ResidentMiB()}});
            shotWanted = true;
        };
        Engine::SceneManager::activeSceneChanged.Add(
            nullptr, [becameActive](Engine::Scene&, Engine::Scene& scene) { becameActive(scene); });
        Engine::SceneManager::sceneLoaded.Add(nullptr,
                                              [this, becameActive](Engine::Scene& scene, Engine::LoadSceneMode) {
                                                  loadedScene = scene.Name();
                                                  if (&Engine::SceneManager::GetActiveScene() == &scene)
                                                      becameActive(scene);
                                              });
        Engine::Resources::missing.Add(nullptr, [&problems, &trace](const std::string& kind, const std::string& name) {
            problems.Missed(kind, name, trace);
        });
        Engine::AudioEngine::SetClipStartedCallback([this, &player, &trace](std::string_view name) {
            Qel::Localization::LocalizationStorage::Clip clip;
            auto* voices = Qel::LocalizationManager::Storage();
            bool voice = voices && voices->TryGetSoundLang(name, clip);
            if (voice) ++voicesHeard;
            trace.Write(Now(), "sound", {{"name", std::string(name)}, {"voice", voice}});
            // A line not yet heard in this scene means the scene goes on; a repeated one need not.
            if (heard.insert(std::string(name)).second) player.Progress();
        });
        Engine::Probe::animationStarted.Add(nullptr, [&trace](const std::string& object, const std::string& name) {
            trace.Write(Now(), "animation", {{"object", object}, {"name", name}});
        });
        Engine::Probe::hintShown.Add(nullptr, [this, &trace](Engine::Vec3) {
            trace.Write(Now(), "hint");
            shotWanted = true;
        });
        Engine::Probe::fadedIn.Add(nullptr, [this](const std::string& scene) {
            shotWanted = true;
            if (scene == Qel::SceneLoaderBase::first_scene()) firstSceneShown = true;
            shownScene = scene;
        });
    }
};

// Whether the run has reached its goal. A route ends in its goal scene; a scene played alone in the
// scene it leads to, once that is shown or, while it is not built, asked for.
class GoalJudge {
public:
    GoalJudge(const Playtest::Route& route, std::string scene) : route_(route), scene_(std::move(scene)) {}

    // At `clock` seconds of play; `why` says when the run went somewhere else.
    bool Reached(const GameWatch& seen, float clock, std::string& why)
    {
        std::string active = Engine::SceneManager::GetActiveScene().Name();
        // A goal that is built counts a while after it has faded in, so that its start is played too.
        auto arrived = [&](const std::string& name) {
            if (name != active || seen.shownScene != active) return false;
            if (shownAt_ < 0) shownAt_ = clock;
            return clock - shownAt_ >= settleSeconds;
        };
        if (scene_.empty()) return seen.goalArrivals >= route_.GoalArrivals() && arrived(route_.Goal());
        std::string asked = Qel::SceneLoaderBase::IsLoadingLevel() ? Qel::SceneLoaderBase::GetTargetSceneName() : "";
        for (const std::string& name : {active, asked}) {
            if (name.empty() || name == scene_ || Game::SceneFromName(name) == Game::Scenes::None) continue;
            if (route_.IsVia(name)) continue;
            if (name == asked && Engine::SceneManager::SceneExists(name)) continue;  // judged once it is active
            if (LeadsTo(name)) return name != active || arrived(name);
            why = "the scene \"" + scene_ + "\" led to \"" + name + "\"";
            return false;
        }
        return false;
    }
    // The next round of a route: its goal must be reached and settle again.
    void NewRound() { shownAt_ = -1; }

private:
    static constexpr float settleSeconds = 2;

    bool LeadsTo(const std::string& name) const
    {
        const auto& next = route_.Next(scene_);
        if (next.empty()) return name != Game::SceneName(Game::Scenes::MainMenu);
        auto* state = Game::MainGameController::Instance();
        return std::any_of(next.begin(), next.end(), [&](const Playtest::NextScene& n) {
            if (n.scene != name) return false;
            return n.examination.empty() || (state && state->HasExamination(*Examination(n.examination)));
        });
    }

    const Playtest::Route& route_;
    std::string scene_;
    float shownAt_ = -1;  // when the goal scene had faded in
};

// Says why the run cannot start and gives the exit code of words it does not take.
int Refuse(const std::string& why)
{
    std::fprintf(stderr, "playtest: %s\n", why.c_str());
    return 2;
}

// The window's size from --size, WIDTHxHEIGHT.
bool ReadSize(const std::string& size, Engine::ApplicationOptions& app, std::string& error)
{
    std::smatch m;
    if (!std::regex_match(size, m, std::regex(R"((\d{2,5})x(\d{2,5}))"))) {
        error = "--size takes WIDTHxHEIGHT, not \"" + size + "\"";
        return false;
    }
    app.width = std::stoi(m[1]);
    app.height = std::stoi(m[2]);
    return true;
}

// Readies the run's home (emptied with --fresh-home, marked as a playtest's) and saves the
// language there as the player's choice, as if chosen in an earlier run.
bool PrepareHome(const Options& o, const std::filesystem::path& home, std::string& error)
{
    if (o.freshHome && !EmptyHome(home, error)) return false;
    std::error_code homeFailed;
    if (!home.empty()) std::filesystem::create_directories(home, homeFailed);
    if (home.empty() || homeFailed) {
        error = "no home folder for the run";
        return false;
    }
    std::FILE* mark = std::fopen((home / homeMark).c_str(), "w");
    if (mark) std::fclose(mark);
    auto language = Qel::EnumFromName<Languages::Language>(o.language, true);
    if (!language || *language == Languages::Language::None) {
        error = "there is no language \"" + o.language + "\"";
        return false;
    }
    Engine::Folders::SetHome(home.string());
    Engine::Preferences::SetInt(Languages::currentLanguagePref, static_cast<int>(*language));
    Engine::Preferences::Save();
    return true;
}

// With bundles on, the game's own settings are given the switch and the storage root for this
// run, and the run trusts the certificate its server was made with.
bool StartBundles(const Options& o, Bundles bundles, const Engine::ApplicationOptions& app,
                  Playtest::BundleServer& bundleServer, Playtest::DeadAddress& deadAddress, std::string& error)
{
    if (bundles == Bundles::Off) return true;
    std::string bundleRoot = deadAddress.Root();
    if (bundles != Bundles::Down) {
        auto answer = bundles == Bundles::Served ? Playtest::BundleServer::Answer::Files
                                                 : Playtest::BundleServer::Answer::ServerError;
        if (!bundleServer.Start(o.bundleServer, answer, app.home / "bundle-server", error)) return false;
        Engine::Network::SetExtraCaFile(bundleServer.CertificateFile());
        bundleRoot = bundleServer.Root();
    }
    if (bundleRoot.empty()) {
        error = "no loopback port can be held for the absent server";
        return false;
    }
    Engine::Resources::SetRoots(app.contentRoots);
    auto& settings = Qel::QelSettings::Settings();
    settings.asset_bundle_storage_enabled = true;
    settings.global_bundle_storage_path = bundleRoot;
    return true;
}

// The route the player plays: the one named, or for a scene opened alone the list of where each
// scene leads. Its own time limit holds unless --limit was given.
bool LoadRoute(Options& o, Playtest::Route& route, std::string& error)
{
    std::filesystem::path file =
        std::filesystem::path(PLAYTEST_ROUTES_DIR) / ((o.route.empty() ? "scenes" : o.route) + ".txt");
    if (!std::filesystem::exists(file)) {
        error = "there is no route \"" + o.route + "\"";
        return false;
    }
    if (!route.Load(file, error)) return false;
    if (route.Limit() > 0 && !o.limitGiven) o.limit = route.Limit();
    if (!o.route.empty() && route.Goal().empty()) {
        error = "the route \"" + o.route + "\" has no goal";
        return false;
    }
    for (auto& next : route.Next(o.scene))
        if (!next.examination.empty() && !Examination(next.examination)) {
            error = "there is no examination \"" + next.examination + "\"";
            return false;
        }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    Options o;
    if (auto exit = ReadOptions(argc, argv, o)) return *exit;

    std::string error;
    Engine::ApplicationOptions app;
    if (!ReadSize(o.size, app, error)) return Refuse(error);
    app.offscreen = true;
    app.realAudio = false;
    app.device = o.device;
    app.seed = o.seed;
    app.home = o.home.empty() ? MakeHome() : o.home;
    // A home made for this run alone goes with it; one named by --home stays for the next run.
    TemporaryHome madeHere{o.home.empty() ? app.home : std::filesystem::path{}};
    if (!PrepareHome(o, app.home, error)) return Refuse(error);
    app.contentRoots = Engine::Application::DefaultContentRoots();
    std::string accessCode = o.accessCode ? DrawAccessCode() : std::string();
    if (o.accessCode) app.deviceValues["accessCode"] = accessCode;

    const Bundles bundles = !o.bundleServer.empty() ? Bundles::Served
                            : o.bundleServerDown    ? Bundles::Down
                            : o.bundleServerFails   ? Bundles::Failing
                                                    : Bundles::Off;
    Playtest::BundleServer bundleServer;
    Playtest::DeadAddress deadAddress;
    if (!StartBundles(o, bundles, app, bundleServer, deadAddress, error)) return Refuse(error);

    if (!o.scene.empty() && Game::SceneFromName(o.scene) == Game::Scenes::None)
        return Refuse("there is no scene \"" + o.scene + "\" in the game");

    // After the monkey the player takes over and must reach the reception, as on the first run.
    if (o.monkey > 0 && o.route.empty() && o.scene.empty() && o.script.empty() && o.seconds <= 0) o.route = "intro";
    // The player plays a route, a scene opened alone, and what the monkey leaves of a route.
    Playtest::Route route;
    bool playerPlays = !o.route.empty() || (!o.scene.empty() && o.script.empty() && o.seconds <= 0);
    if (playerPlays && !LoadRoute(o, route, error)) return Refuse(error);
    Playtest::Player player(route, o.patience);
    player.SetMisses(o.misses);

    Playtest::Script script;
    if (!o.script.empty() && !script.Load(o.script, error)) return Refuse(error);
    script.SetAccessCode(accessCode);
    // The offscreen surface is made once, as large as the window will grow in this run.
    auto [largestWidth, largestHeight] = script.LargestWindow();
    if (o.monkey > 0)
        for (auto& size : Playtest::Monkey::sizes) {
            largestWidth = std::max(largestWidth, size[0]);
            largestHeight = std::max(largestHeight, size[1]);
        }
    app.largestWidth = largestWidth;
    app.largestHeight = largestHeight;
    Playtest::Trace trace;
    if (!o.trace.empty() && !trace.Open(o.trace)) return Refuse("cannot write " + o.trace);
    if (!o.shots.empty()) std::filesystem::create_directories(o.shots);

    Problems problems;
    Engine::Log::SetEchoInfo(false);
    Engine::Log::AddSink([&](Engine::LogLevel level, std::string_view text) {
        problems.Logged(level, text, bundles, o.monkey > 0, trace);
    });

    Engine::FrameSpans::Enable(o.spans && !o.trace.empty());
    if (!Engine::Application::Start(app, error)) {
        std::fprintf(stderr, "playtest: %s\n", error.c_str());
        return 1;
    }

    int shotNumber = 0;
    GameWatch seen;
    seen.Listen(route, player, trace, problems);
    auto takeShot = [&](const std::string& file) {
        // A script's picture may go to a folder of its own.
        if (auto folder = std::filesystem::path(file).parent_path(); !folder.empty())
            std::filesystem::create_directories(folder);
        Engine::Application::RequestScreenshot(file);
    };
    auto nextShotFile = [&] {
        char name[32];
        std::snprintf(name, sizeof name, "%04d-", ++shotNumber);
        return std::filesystem::path(o.shots) / (name + seen.currentScene + ".png");
    };

    auto* ads = dynamic_cast<Engine::SimulatedAds*>(Engine::Device::Ads());
    AdvertWatch adverts(ads);

    Playtest::Monkey monkey(o.seed, o.monkey);
    bool monkeying = o.monkey > 0;
    bool monkeyOver = false;  // its time is up; it still counts as playing until the game has settled
    const float dt = 1.f / static_cast<float>(o.fps);
    FrameRecord record;
    float sinceShot = 0;
    long frames = 0;
    bool goal = false;
    std::string stuck;  // why the run failed, when it did
    GoalJudge goalJudge(route, o.scene);

    // With --scene the game first starts up as usual; the scene is opened once the first scene has
    // settled, and the script, the seconds and the player count from the moment it is active.
    // A route that opens a scene starts the same way, and does again for each of its rounds.
    enum class Phase { StartingUp, Opening, Playing };
    const std::string opening = o.scene.empty() && !o.route.empty() ? route.Open() : o.scene;
    int roundsLeft = o.scene.empty() && !o.route.empty() ? route.Rounds() : 1;
    Phase phase = opening.empty() ? Phase::Playing : Phase::StartingUp;
    float playStart = 0;
    for (;;) {
        float t = static_cast<float>(frames) * dt;
        if (phase == Phase::StartingUp && seen.firstSceneShown && !Qel::SceneLoaderBase::IsLoadingLevel()) {
            if (!Engine::SceneManager::SceneExists(opening) || Game::SceneFromName(opening) == Game::Scenes::None) {
                stuck = "the scene \"" + opening + "\" is not built";
                break;
            }
            if (!Playtest::PreparePatient(o.patient, error)) {
                stuck = "the patient cannot be prepared: " + error;
                break;
            }
            Game::SceneLoader::SwitchToScene(Game::SceneFromName(opening));
            phase = Phase::Opening;
        } else if (phase == Phase::Opening && !Qel::SceneLoaderBase::IsLoadingLevel() &&
                   Qel::SceneLoaderBase::IsActiveSceneNamed(opening)) {
            phase = Phase::Playing;
            playStart = t;
        }
        bool playing = phase == Phase::Playing;
        // The opening of a route's next round leaves the goal scene, and on a phone that may show a
        // full-screen advert, which the grown-up closes by its button before the scene can open.
        if (phase == Phase::Opening && playerPlays && ads && ads->ActiveCard() && ads->ActiveCard()->IsOpen() &&
            !player.Advance(dt)) {
            stuck = player.Failure();
            break;
        }
        // The monkey plays its time in the scene opened alone: wherever it takes the game (home by
        // the back key or the home button, on to the next scene, out by a side door), the scene is
        // opened again as at the start once the scene it went to has faded in. The player takes
        // over only when the last touch has settled and the game is in the scene again.
        if (playing && monkeying) {
            bool loading = Qel::SceneLoaderBase::IsLoadingLevel();
            bool away = !o.scene.empty() && !Qel::SceneLoaderBase::IsActiveSceneNamed(opening);
            bool settled = !loading && seen.shownScene == Engine::SceneManager::GetActiveScene().Name();
            if (away && settled) {
                trace.Write(Now(), "reopen", {{"from", seen.currentScene}});
                phase = Phase::StartingUp;
                playing = false;
            } else if (monkeyOver && !away && !loading) {
                monkeying = false;
            } else if (!monkeyOver) {
                monkeyOver = !monkey.Advance(dt);
            }
        }
        if (playing && !o.script.empty()) script.Advance(dt, takeShot);
        if (!script.Failure().empty()) {
            stuck = script.Failure();
            break;
        }
        if (adverts.Look(trace, seen.currentScene)) seen.shotWanted = true;
        bool scriptDone = playing && !o.script.empty() && script.Finished();
        bool timeDone = playing && o.seconds > 0 && t - playStart >= o.seconds;
        bool monkeyDone = playing && o.monkey > 0 && !monkeying && o.script.empty() && o.seconds <= 0 && !playerPlays;
        if (scriptDone || timeDone || monkeyDone) {
            goal = true;
            break;
        }
        if (playing && playerPlays && !monkeying) {
            if (!problems.first.empty()) {
                stuck = fmt::format(R"(in scene "{}" the game reported a {})", seen.currentScene, problems.first);
                break;
            }
            std::string why;
            if (goalJudge.Reached(seen, t, why)) {
                if (!o.shots.empty()) takeShot(nextShotFile());
                if (--roundsLeft > 0) {
                    phase = Phase::StartingUp;
                    goalJudge.NewRound();
                } else {
                    goal = true;
                    break;
                }
            }
            if (!why.empty()) {
                stuck = why;
                break;
            }
            if (!player.Advance(dt)) {
                stuck = player.Failure();
                break;
            }
        }
        if (!playerPlays && o.script.empty() && o.monkey <= 0 && o.seconds <= 0) {
            stuck = "nothing to play: give --route, --scene, --script, --monkey or --seconds";
            break;
        }
        if (t > o.limit) {
            stuck = "stuck in scene \"" + seen.currentScene + "\": the time limit ran out";
            break;
        }
        if (Engine::Application::QuitRequested()) {
            goal = o.seconds <= 0 && o.script.empty() && !playerPlays;
            if (!goal) stuck = "the game quit in scene \"" + seen.currentScene + "\"";
            break;
        }
        sinceShot += dt;
        bool periodic = !o.shots.empty() && sinceShot >= 5;
        bool shootNow = periodic || (seen.shotWanted && !o.shots.empty());
        if (shootNow) takeShot(nextShotFile());
        bool draw = o.draw || shootNow;
        Engine::Application::Frame(dt, draw);
        ++frames;
        record.Add(Engine::Application::LastFrame(), draw, o, trace, seen.currentScene, seen.loadedScene);
        if (shootNow) {
            sinceShot = 0;
            seen.shotWanted = false;
        }
    }
    // Pictures asked for in the last frame are taken by one more.
    Engine::Application::Frame(dt, false);
    int requests = Engine::Network::StartedRequests();
    std::string deviceFault = DeviceFault(requests, bundles, bundleServer, seen.voicesHeard, seen.scenesShown, trace);
    if (goal && !deviceFault.empty()) {
        goal = false;
        stuck = deviceFault;
    }
    if (!stuck.empty()) {
        std::fprintf(stderr, "playtest: %s\n", stuck.c_str());
        // The picture of where it stuck goes with the others, or beside the run without --shots.
        auto picture = std::filesystem::path(o.shots.empty() ? "." : o.shots) / ("stuck-" + seen.currentScene + ".png");
        takeShot(picture.string());
        Engine::Application::Frame(0, true);
        std::fprintf(stderr, "playtest: the picture is %s\n", picture.string().c_str());
    }
    bool ok = goal && problems.logged == 0 && problems.missing == 0;
    trace.Write(Now(), "end",
                {{"ok", ok},
                 {"frames", frames},
                 {"requests", requests},
                 {"adverts_closed", player.AdvertsClosed()},
                 {"update_ms_p99", record.updates.Percentile(0.99)},
                 {"draw_ms_p99", record.draws.Percentile(0.99)},
                 {"load_ms_max", record.loadMax},
                 {"texture_mib_max", record.textureMax},
                 {"rss_mib", ResidentMiB()}});
    Engine::Application::Stop();
    if (!ok && stuck.empty())
        std::fprintf(stderr, "playtest: %d problems logged, %d assets missing\n", problems.logged, problems.missing);
    return ok ? 0 : 1;
}

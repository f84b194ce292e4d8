#include "Engine/Runtime/Application.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/FrameSpans.h"
#include "Engine/Core/Log.h"
#include "Engine/Device/Device.h"
#include "Engine/Device/DeviceSettings.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/TextureMemory.h"
#include "Engine/Input/Input.h"
#include "Engine/Interface/InterfacePresenter.h"
#include "Engine/Network/Network.h"
#include "Engine/Runtime/ContentRoots.h"
#include "Engine/Storage/Folders.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/World/Random.h"
#include "Engine/World/Resources.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneLoadTiming.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Screen.h"
#include "Engine/World/Startup.h"
#include "Engine/World/Time.h"
#include "Engine/World/World.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

struct State {
    ApplicationOptions options;
    std::unique_ptr<Display> display;
    std::unique_ptr<Renderer> renderer;
    bool running = false;
    bool quit = false;
    bool minimised = false;  // or hidden: nobody can see the game
    bool pictureShown = false;
    bool afterSceneHooksRun = false;
    bool loadedThisFrame = false;
    FrameReport last;
    std::vector<std::filesystem::path> shots;
    Clock::time_point started, renderStart;
    double renderMs = 0;
    int systems[4] = {};
};

State& S()
{
    static State s;
    return s;
}

double Ms(Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

void UpdateScreenSize()
{
    State& s = S();
    if (s.display) Screen::SetSize(s.display->DrawableWidth(), s.display->DrawableHeight());
}

void HandleWindowEvent(const SDL_WindowEvent& w)
{
    State& s = S();
    switch (w.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED: UpdateScreenSize(); break;
    // A window without a window manager is hidden rather than minimised; either way nobody sees it.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        s.minimised = true;
        Device::SetPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        if (!s.minimised) break;
        s.minimised = false;
        Device::SetPaused(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: Device::SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: Device::SetFocused(false); break;
    default: break;
    }
}

void PumpEvents()
{
    Input::BeginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            S().quit = true;
            Device::RequestQuit();
        }
        if (e.type == SDL_WINDOWEVENT) HandleWindowEvent(e.window);
        Input::HandleEvent(e);
    }
}

// The first scene's start-up hooks run once it has loaded.
void OnSceneLoaded(Scene& scene, LoadSceneMode)
{
    State& s = S();
    s.loadedThisFrame = true;
    if (&SceneManager::GetActiveScene() == &scene)
        Log::Info("the scene {} is active {:.0f} ms after the start", scene.Name(), Ms(s.started));
    if (s.afterSceneHooksRun) return;
    s.afterSceneHooksRun = true;
    Startup::Run(Startup::When::AfterSceneLoad);
}

}  // namespace

std::string Application::Version()
{
    return ACORN_VERSION;
}

std::vector<std::filesystem::path> Application::DefaultContentRoots()
{
    // Tests point the game at content of their own: a list of folders separated by ':'.
    if (const char* env = std::getenv("ACORN_CONTENT"); env && *env) return ContentRoots::FromList(env);
    char* base = SDL_GetBasePath();
    std::filesystem::path here = base ? base : ".";
    SDL_free(base);
    return ContentRoots::ForProgramIn(here, ACORN_INSTALLED_CONTENT);
}

bool Application::Start(const ApplicationOptions& options, std::string& error)
{
    State& s = S();
    s = State{};
    s.started = Clock::now();
#ifdef __GLIBC__
    // Pictures are decoded into buffers of many megabytes that live only until they are uploaded.
    // Left to itself the allocator soon serves such buffers from its heap, which does not shrink,
    // and the game would keep the memory of the largest pictures it ever read; mapped on their own
    // they go back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    s.options = options;
    Random::InitState(options.seed);
    if (!options.home.empty()) Folders::SetHome(options.home.string());
    Resources::SetRoots(options.contentRoots);
    if (!options.contentRoots.empty()) Folders::SetStreamingAssetsPath(options.contentRoots.front().string());

    if (options.deviceValues.empty()) {
        if (!Device::Init(options.device, error)) return false;
    } else {
        DeviceSettings settings;
        try {
            settings = DeviceSettings::FromContent();
        } catch (const std::exception& e) {
            error = e.what();
            return false;
        }
        for (const auto& [key, value] : options.deviceValues) settings.values[key] = value;
        if (!Device::Init(options.device, settings, error)) return false;
    }
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    s.display = Display::Open({.title = options.title,
                               .width = options.width,
                               .height = options.height,
                               .fullscreen = options.fullscreen,
                               .offscreen = options.offscreen,
                               .largestWidth = options.largestWidth,
                               .largestHeight = options.largestHeight},
                              &error);
    if (!s.display) return false;
    s.renderer = Renderer::Create(*s.display, &error);
    if (!s.renderer) {
        s.display.reset();
        return false;
    }
    UpdateScreenSize();
    Graphics::RegisterResources();
    Graphics::Install(*s.renderer);
    UI::InterfacePresenter::Install(*s.renderer);
    AudioSystem::Install(options.realAudio ? AudioMode::SoundCard : AudioMode::Loopback);

    // Timing of the frame's parts, for the playtest's report.
    s.systems[0] = World::AddSystem(
        World::Phase::Render, "frame timing", [] { S().renderStart = Clock::now(); }, -1000000);
    s.systems[1] = World::AddSystem(
        World::Phase::Render, "frame timing", [] { S().renderMs = Ms(S().renderStart); }, 1000000);
    s.systems[2] = World::AddSystem(
        World::Phase::Early, "network", [] { Network::Update(); }, -100);

    SceneManager::sceneLoaded.Add(&OnSceneLoaded);
    Startup::Run(Startup::When::BeforeSceneLoad);
    if (SceneManager::SceneExists(options.firstScene))
        SceneManager::LoadScene(options.firstScene);
    else
        Log::Error("there is no first scene \"{}\" under the content roots", options.firstScene);
    s.running = true;
    return true;
}

void Application::Frame(float seconds, bool draw)
{
    State& s = S();
    if (!s.running) return;
    PumpEvents();
    draw = draw || !s.shots.empty();
    FrameSpans::Clear();
    s.renderMs = 0;
    auto start = Clock::now();
    World::Step(seconds, draw);
    // The step's own drawing systems count as drawing; the rest of it is the update.
    const double updateMs = Ms(start) - s.renderMs;
    double frameMs = Ms(start);  // update and drawing, without the pictures saved for the playtest
    if (draw) {
        // Offscreen, wait for the drawing to finish so that its time is measured honestly.
        if (s.options.offscreen) {
            FrameSpans::Scope span("rasteriser wait");
            s.renderer->Finish();
        }
        frameMs = Ms(start);
        // The screen's buffer is undefined once shown, so pictures are taken before.
        for (auto& shot : s.shots)
            if (!s.renderer->SaveScreenshot(shot)) Log::Error("cannot save the picture {}", shot.string());
        s.shots.clear();
        s.renderer->Present();
        if (!s.pictureShown && !s.options.offscreen)
            Log::Info("the first picture is shown {:.0f} ms after the start", Ms(s.started));
        s.pictureShown = true;
    }
    s.last.updateMs = updateMs;
    s.last.drawMs = draw ? frameMs - updateMs : 0;
    s.last.drawCalls = s.renderer->Stats().drawCalls;
    s.last.triangles = s.renderer->Stats().triangles;
    s.last.pixels = s.renderer->Stats().pixels;
    s.last.textureMiB = static_cast<double>(TextureMemory::Bytes()) / (1024.0 * 1024.0);
    // A load is the whole frame that built the scene and drew it first, and the reading of its
    // document in an earlier frame.
    s.last.loadMs = s.loadedThisFrame ? frameMs + SceneLoadTiming::LastDocumentMs() : 0;
    s.last.loadParts.clear();
    if (s.loadedThisFrame) {
        s.last.loadParts.emplace_back("document", SceneLoadTiming::LastDocumentMs());
        for (const auto& span : FrameSpans::Current()) s.last.loadParts.push_back(span);
    }
    s.loadedThisFrame = false;
}

int Application::RunRealTime()
{
    State& s = S();
    constexpr double frame = 1.0 / 60;
    auto next = Clock::now();
    while (s.running && !s.quit) {
        if (s.minimised) {
            // Next to nothing while nobody can see the game.
            SDL_WaitEventTimeout(nullptr, 200);
            PumpEvents();
            next = Clock::now();
            continue;
        }
        // The game counts frames in places, so it always steps by a 60th of a second.
        Frame(static_cast<float>(frame), true);
        next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frame));
        auto now = Clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else if (now - next > std::chrono::milliseconds(250))
            next = now;  // far behind: do not try to catch up
    }
    return 0;
}

void Application::RequestQuit()
{
    S().quit = true;
}

bool Application::QuitRequested()
{
    return S().quit;
}

void Application::RequestScreenshot(const std::filesystem::path& file)
{
    S().shots.push_back(file);
}

FrameReport Application::LastFrame()
{
    return S().last;
}

void Application::Stop()
{
    State& s = S();
    if (!s.running) return;
    Preferences::Save();
    World::Shutdown();
    FrameSpans::Enable(false);
    for (int token : s.systems)
        if (token) World::RemoveSystem(token);
    SceneManager::sceneLoaded.Remove(&OnSceneLoaded);
    AudioSystem::Uninstall();
    UI::InterfacePresenter::Uninstall();
    Graphics::Uninstall();
    Network::Reset();
    Preferences::Reset();
    Folders::Reset();
    Input::Reset();
    Resources::Clear();
    s.renderer.reset();
    s.display.reset();
    s.running = false;
}

}  // namespace Engine

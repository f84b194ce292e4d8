#pragma once
// The running game: the window (or an offscreen surface), the renderer, sound, input, storage and
// the device, wired to the world's frame loop. The game executable runs it on the real clock;
// the playtest steps it on a virtual clock and feeds it input as a child would.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

struct ApplicationOptions {
    std::string title = "Acorn Clinic";
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool offscreen = false;  // no window on a display: the playtest and tests
    // Offscreen, the largest size the window will be given during the run (see DisplayOptions).
    int largestWidth = 0, largestHeight = 0;
    bool realAudio = true;  // false: the loopback device stepped by the frame clock
    std::string device = "desktop";
    std::filesystem::path home;  // saves and caches; empty: the XDG folders
    std::vector<std::filesystem::path> contentRoots;
    std::uint64_t seed = 1;
    std::string firstScene = "InitScene";
    // Device setting values laid over those of the content's settings file: what a run is told
    // that no file may hold, such as an access code drawn for this run alone.
    std::map<std::string, std::string, std::less<>> deviceValues;
};

struct FrameReport {
    double updateMs = 0, drawMs = 0;
    int drawCalls = 0;
    int triangles = 0;
    double pixels = 0;  // filled by the drawing (see FrameStats)
    double textureMiB = 0;
    double loadMs = 0;  // time spent bringing a new scene to life in this frame
    // Where that time went, by the frame's spans when they are on (FrameSpans; spans nest), after
    // the reading of the scene's document.
    std::vector<std::pair<std::string, double>> loadParts;
};

class Application {
public:
    // False, with one line in `error`, when the display, the renderer or an option fails.
    static bool Start(const ApplicationOptions& options, std::string& error);
    // The frame loop at 60 frames a second until the window closes; returns the exit code.
    static int RunRealTime();
    // One frame on the caller's clock; input events already queued are handled first.
    static void Frame(float seconds, bool draw);
    static void RequestQuit();
    static bool QuitRequested();
    // Saves the picture of the next frame, which is then drawn whatever Frame is asked.
    static void RequestScreenshot(const std::filesystem::path& file);
    static FrameReport LastFrame();
    static void Stop();

    static std::string Version();
    // ACORN_CONTENT when set, else the content of the installed game or the build tree that holds
    // this program (ContentRoots); empty when there is none.
    static std::vector<std::filesystem::path> DefaultContentRoots();
};

}  // namespace Engine

#pragma once
// The playtest's command line: what to play, on which device and window, and what to record.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Playtest {

struct Options {
    std::string script;
    float monkey = 0;
    float seconds = 0;
    std::uint64_t seed = 1;
    std::string language = "English";
    std::string size = "1280x720";
    int fps = 60;
    std::string device = "desktop";
    std::string home;
    std::string shots;
    bool draw = false;
    bool frames = false;
    bool spans = false;
    std::string trace;
    float limit = 900;
    bool limitGiven = false;
    std::string route;
    std::string scene;
    int patient = 0;
    float patience = 60;
    bool accessCode = false;
    std::vector<int> misses;
    std::string bundleServer;
    bool bundleServerDown = false;
    bool bundleServerFails = false;
    bool freshHome = false;
};

// Reads the command line into the options; an exit code when the run ends there (help, or words
// it does not take).
std::optional<int> ReadOptions(int argc, char** argv, Options& o);

}  // namespace Playtest

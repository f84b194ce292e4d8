// Acorn Clinic: reads the command line and runs the game in a window.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <regex>
#include <string>

#include "Engine/Runtime/Application.h"

// Runs in a fixed order: the options are parsed and checked, the content is found, the engine
// starts, loops and stops, and the loop's result becomes the exit code. A malformed size ends with
// 2, and missing content or a failed start with 1, with a message on stderr.
int main(int argc, char** argv)
{
    CLI::App cli{"Acorn Clinic: a play-doctor game for children of three to six."};
    cli.set_version_flag("--version", std::string("acorn-clinic ") + ACORN_VERSION);
    Engine::ApplicationOptions options;
    std::string size;
    cli.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    cli.add_option("--size", size, "Window size, WIDTHxHEIGHT (default 1280x720)");
    cli.add_option("--device", options.device, "desktop (default) or phone, a simulated phone")
        ->check(CLI::IsMember({"desktop", "phone"}));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version requests also arrive here as exceptions; exit prints the right text and
        // gives zero for them.
        return cli.exit(e);
    }
    if (!size.empty()) {
        std::smatch m;
        // The whole text must match, and two to five digits keep std::stoi in range: 800x600 gives
        // 800 and 600, while 800x or 5x600 is refused.
        if (!std::regex_match(size, m, std::regex(R"((\d{2,5})x(\d{2,5}))"))) {
            std::fprintf(stderr, "acorn-clinic: --size takes WIDTHxHEIGHT, such as 1280x720, not \"%s\"\n",
                         size.c_str());
            return 2;
        }
        options.width = std::stoi(m[1]);
        options.height = std::stoi(m[2]);
    }
    options.contentRoots = Engine::Application::DefaultContentRoots();
    if (options.contentRoots.empty()) {
        std::fprintf(stderr,
                     "acorn-clinic: the game's content is missing: it belongs in ../share/acorn-clinic "
                     "beside the program's folder\n");
        return 1;
    }
    std::string error;
    if (!Engine::Application::Start(options, error)) {
        std::fprintf(stderr, "acorn-clinic: %s\n", error.c_str());
        return 1;
    }
    int code = Engine::Application::RunRealTime();
    Engine::Application::Stop();
    return code;
}

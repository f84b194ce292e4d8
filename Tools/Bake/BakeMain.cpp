// acorn-bake: turns one folder of SVG art into atlas pages and their index. The build runs it
// once a group, whenever a file of that group changes.

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>

#include "Tools/Bake/Diagnostics.h"
#include "Tools/Bake/GroupBaker.h"

int main(int argc, char** argv)
{
    CLI::App app{"Bakes a folder of SVG art into texture atlas pages and a JSON index."};
    Bake::BakeOptions options;
    bool verbose = false;
    app.add_option("group", options.groupDirectory, "The art group's folder, e.g. Game/Assets/Art/Sample")->required();
    app.add_option("--out", options.outputDirectory, "Where <Group>.json and its pages go")->required();
    app.add_option("--cache", options.cacheDirectory, "Where rendered sprites are kept between bakes")->required();
    // The limit is part of each file's hash, so changing it renders the whole group again even
    // when no SVG has changed.
    app.add_option("--max-page", options.maxPageSize, "Largest page side in pixels")
        ->capture_default_str()
        ->check(CLI::Range(64, 8192));
    app.add_flag("-v,--verbose", verbose, "Say what was rendered and how long it took");
    // Returns from main here on a bad option, a missing required one or --help, so nothing below
    // runs with options half filled.
    CLI11_PARSE(app, argc, argv);

    Bake::Diagnostics diagnostics;
    const Bake::BakeReport report = Bake::GroupBaker::Bake(options, diagnostics);
    // The reasons are in the diagnostics and not in the report; the exit code of 1 tells the build
    // that the bake failed.
    if (!report.ok) {
        std::fputs(diagnostics.Format().c_str(), stderr);
        return 1;
    }
    if (verbose) {
        // An up-to-date bake returns before anything is counted, so its report holds zeros that
        // would mislead in the longer line.
        if (report.upToDate)
            fmt::print("{}: up to date ({:.1f} ms)\n", options.groupDirectory, report.seconds * 1000);
        else
            fmt::print("{}: {} sprites rendered from {} files, {} reused, {} pages ({:.1f} ms)\n",
                       options.groupDirectory, report.spritesRendered, report.filesRendered, report.spritesReused,
                       report.pages, report.seconds * 1000);
    }
    return 0;
}

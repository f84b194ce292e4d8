/*
 * Turns the command line into Options with CLI11. Each option is bound to a field of `o`, so
 * parsing writes straight into it, and a field whose option is not given keeps the value it came
 * with. Ranges and the options that need or exclude one another are declared first and checked
 * while parsing. ReadOptions returns nothing when the run can go on.
 */
#include "Options.h"

#include <CLI/CLI.hpp>

namespace Playtest {

std::optional<int> ReadOptions(int argc, char** argv, Options& o)
{
    CLI::App cli{"Plays Acorn Clinic on a virtual clock, as a child would, and reports what happened."};
    cli.add_option("--script", o.script, "Play these lines instead of the player");
    cli.add_option("--monkey", o.monkey, "Seconds of random touches first");
    cli.add_option("--seconds", o.seconds, "Just run the game this long");
    cli.add_option("--seed", o.seed, "Seed of the run (default 1)");
    cli.add_option("--language", o.language, "English (default) or Russian");
    cli.add_option("--size", o.size, "Window size, WIDTHxHEIGHT (default 1280x720)");
    cli.add_option("--fps", o.fps, "Frames a second (default 60)")->check(CLI::Range(10, 240));
    cli.add_option("--device", o.device, "desktop (default) or phone")->check(CLI::IsMember({"desktop", "phone"}));
    cli.add_option("--home", o.home, "Where saves and caches go (default: a fresh temporary folder)");
    cli.add_option("--shots", o.shots, "Folder for pictures");
    cli.add_flag("--draw", o.draw, "Draw every frame, to measure");
    cli.add_option("--trace", o.trace, "One JSON object a line");
    cli.add_flag("--frames", o.frames,
                 "With --trace, a `frame` event for every drawn frame: its times, draw calls and pixels filled");
    cli.add_flag("--spans", o.spans,
                 "With --trace, where the time of each `frame` event and of each scene's load went, by named "
                 "spans (timing them costs time: leave it off to measure)");
    auto* limit = cli.add_option("--limit", o.limit,
                                 "Give up after this many seconds of game time (default 900, or the route's own)");
    cli.add_option("--route", o.route, "Start the game and play this route (intro, ...)");
    cli.add_flag("--access-code", o.accessCode,
                 "Give the device an access code drawn for this run, which a script's `code` types");
    // Commas part the numbers: --miss 2,5 slips at the second and the fifth finger.
    cli.add_option("--miss", o.misses, "Tap beside these fingers, counted from 1 over the run, as a slip")
        ->delimiter(',');
    cli.add_option("--patience", o.patience, "Seconds without anything new before the player is stuck (default 60)");
    cli.add_option("--scene", o.scene, "Start up, prepare the patient and open this scene");
    // The range matches the patients PreparePatient accepts, four at the reception and three at
    // home; change them together.
    cli.add_option("--patient", o.patient, "The patient of --scene: 0 to 3 from the reception, 4 to 6 from home")
        ->check(CLI::Range(0, 6));
    auto* served = cli.add_option("--bundle-server", o.bundleServer,
                                  "Bundles on: serve this folder of packed bundles over HTTPS on loopback; the "
                                  "voices must come from it");
    auto* down = cli.add_flag("--bundle-server-down", o.bundleServerDown,
                              "Bundles on, with no server answering: the voices must come from the cache of --home");
    auto* fails = cli.add_flag("--bundle-server-fails", o.bundleServerFails,
                               "Bundles on, with a server that answers every request with an error: the game must "
                               "play on silently");
    // Excluding works both ways, so these two statements cover all three pairs, and at most one of
    // the bundle server modes can be given.
    served->excludes(down)->excludes(fails);
    // get_option throws for a name not yet added, so --home has to be registered before this.
    down->excludes(fails)->needs(cli.get_option("--home"));
    cli.add_flag("--fresh-home", o.freshHome, "Empty the --home a playtest used before, as on a first install")
        ->needs(cli.get_option("--home"));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A call for help arrives here too: exit prints the text and returns 0, which is still a
        // value, so the caller must test whether there is a code, not whether it is nonzero.
        return cli.exit(e);
    }
    // Taken from the option's count after parsing, since a limit of 900 given by hand looks the
    // same as the default.
    o.limitGiven = limit->count() > 0;
    return std::nullopt;
}

}  // namespace Playtest

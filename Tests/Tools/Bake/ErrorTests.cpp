// Bad art stops the bake with the file and line of the fault and a non-zero exit, never a crash,
// and leaves the last good atlas alone.

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "Tests/Tools/Bake/BakeFixture.h"

namespace fs = std::filesystem;

namespace {

struct BadArt {
    const char* what;
    std::map<std::string, std::string> files;
    const char* file;  // the file the error names
    // Counted from 1 in the text as written to disk.
    int line;          // 0 when no line applies
    const char* message;
};

const char* Head = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)";

std::string Svg(const std::string& body)
{
    return std::string(Head) + "\n" + body + "\n</svg>\n";
}

}  // namespace

// Adds nothing to the fixture but a suite name, which also becomes part of the test's folder name.
class BakeErrors : public BakeFixture {};

TEST_F(BakeErrors, NameTheFileAndLine)
{
    const BadArt cases[] = {
        {"unclosed element",
         {{"a.svg", Svg("<rect id=\"a\" width=\"5\" height=\"5\">\n<g>")}},
         "a.svg",
         4,
         "malformed XML"},
        {"not svg", {{"a.svg", "<html>\n</html>"}}, "a.svg", 1, "not <svg>"},
        {"duplicate id",
         {{"a.svg", Svg("<rect id=\"a\" width=\"5\" height=\"5\"/>\n<circle id=\"a\" r=\"3\"/>")}},
         "a.svg",
         3,
         "id 'a' is used twice (first on line 2)"},
        {"missing paint",
         {{"a.svg", Svg("<rect id=\"a\" width=\"5\" height=\"5\"/>\n<rect id=\"b\" fill=\"url(#nope)\"/>")}},
         "a.svg",
         3,
         "#nope"},
        {"missing link", {{"a.svg", Svg("\n\n<use id=\"copy\" href=\"#gone\"/>")}}, "a.svg", 4, "#gone"},
        {"missing clip in style",
         {{"a.svg", Svg("<rect id=\"a\" width=\"5\" height=\"5\" style=\"clip-path: url('#clip')\"/>")}},
         "a.svg",
         2,
         "#clip"},
        {"marker without sprite",
         {{"a.svg", Svg("<rect id=\"a\" width=\"5\" height=\"5\"/>\n<circle id=\"arm.pivot\" r=\"2\"/>")}},
         "a.svg",
         3,
         "names no sprite 'arm'"},
        {"bad scale",
         {{"a.svg", Svg(R"(<rect id="a" width="5" height="5" data-scale="big"/>)")}},
         "a.svg",
         2,
         "data-scale"},
        {"pivot out of reach",
         {{"a.svg", Svg(R"(<rect id="a" width="5" height="5" data-pivot="inf 0"/>)")}},
         "a.svg",
         2,
         "data-pivot"},
        {"bad slice",
         {{"a.svg", Svg(R"(<rect id="a" width="5" height="5" data-slice="1 2"/>)")}},
         "a.svg",
         2,
         "data-slice"},
        {"slice wider than the sprite",
         {{"a.svg", Svg(R"(<rect id="a" width="5" height="5" data-slice="4"/>)")}},
         "a.svg",
         2,
         "wider or taller"},
        {"empty sprite", {{"a.svg", Svg("\n<g id=\"nothing\"/>")}}, "a.svg", 3, "draws nothing"},
        {"too large",
         {{"a.svg", Svg(R"(<rect id="wide" width="3000" height="5"/>)")}},
         "a.svg",
         2,
         "more than a 2048 px page"},
        {"sprite in two files",
         {{"a.svg", Svg(R"(<rect id="same" width="5" height="5"/>)")},
          {"b.svg", Svg(R"(<rect id="same" width="5" height="5"/>)")}},
         "b.svg",
         0,
         "also in a.svg"},
        {"bad group setting",
         {{"bake.json", R"({"scale": 2, "sharp": true})"}, {"a.svg", Svg(R"(<rect id="a" width="5" height="5"/>)")}},
         "bake.json",
         0,
         "'sharp'"},
    };
    for (const BadArt& c : cases) {
        SCOPED_TRACE(c.what);
        // The index comes from the element's address, so c has to stay a reference into the array.
        // A group for each case keeps art, cache and index apart; with a shared one, a.svg and
        // b.svg of earlier cases would be baked again.
        const std::string group = fmt::format("Bad{}", &c - cases);
        for (const auto& [name, text] : c.files) WriteArt(name, text, group);
        // Empties the list so that the first issue below belongs to this case and not to the one
        // before.
        diagnostics = {};
        EXPECT_FALSE(BakeGroup(group).ok);
        // ASSERT, since front() on an empty list is undefined; it ends the whole test, while the
        // EXPECT checks let the remaining cases run.
        ASSERT_FALSE(diagnostics.Issues().empty());
        const Bake::Issue& issue = diagnostics.Issues().front();
        EXPECT_EQ(fs::path(issue.file).filename(), c.file);
        EXPECT_EQ(issue.line, c.line) << issue.text;
        EXPECT_NE(issue.text.find(c.message), std::string::npos) << issue.text;
        EXPECT_FALSE(fs::exists(out / (group + ".json")));
    }
}

TEST_F(BakeErrors, AllFaultsOfAFileAreReportedAndTheLastGoodAtlasStays)
{
    WriteArt("a.svg", Svg(R"(<rect id="a" width="5" height="5"/>)"));
    ASSERT_TRUE(BakeGroup().ok) << diagnostics.Format();
    const std::string before = ReadIndex()->ToJson();
    WriteArt("a.svg", Svg("<rect id=\"a\" fill=\"url(#x)\" width=\"5\" height=\"5\"/>\n<rect id=\"a\"/>"));
    EXPECT_FALSE(BakeGroup().ok);
    EXPECT_EQ(diagnostics.Issues().size(), 2u) << diagnostics.Format();
    // The next line dereferences the result, so a missing index has to end the test here.
    ASSERT_TRUE(ReadIndex());
    EXPECT_EQ(ReadIndex()->ToJson(), before);
}

TEST_F(BakeErrors, TheProgramPrintsFileAndLineAndFails)
{
    WriteArt("broken.svg", Svg(R"(<rect id="a" width="5" height="5">)"));
    // The quotes keep paths with spaces whole in the shell, and 2>&1 is needed because popen
    // passes on standard output alone.
    const std::string command = fmt::format("'{}' '{}' --out '{}' --cache '{}' 2>&1", ACORN_BAKE_PROGRAM,
                                            (art / "Group").string(), out.string(), (root / "cache").string());
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string output;
    // A line longer than the buffer arrives in pieces, which output joins again.
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status));
    // The status packs more than the exit code, hence the macros. Exactly 1 is asked for because a
    // shell gives 127 for a program it can't find and 128 plus the signal number for one that
    // crashed.
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(output.find("broken.svg:3: error: malformed XML"), std::string::npos) << output;
}

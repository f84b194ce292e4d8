/*
 * Checks which links OpenUrl lets through and that an accepted link reaches the system's opener
 * unchanged. A script named xdg-open, placed first on PATH, takes the place of the real opener and
 * leaves its arguments in a file that the test waits for. Refusals show up in the shared problem
 * count, so both tests reset it before they start counting.
 */
#include "Engine/Core/Log.h"
#include "Engine/Device/OpenUrl.h"
#include "TemporaryHome.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

using namespace Engine;

namespace {

// Puts a stand-in opener first on the path; it writes each argument it gets on a line of its own.
class FakeOpener {
public:
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    FakeOpener() : savedPath(std::getenv("PATH") ? std::getenv("PATH") : "")
    {
        // The script collects its arguments in a ".part" file and renames it at the end, so once
        // "opened" exists it is complete. The temporary stream closes at the end of its statement,
        // before the script can be run.
        const std::string script = home.path + "/xdg-open";
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << log
                              << ".part'; done\nmv '" << log << ".part' '" << log << "'\n";
        chmod(script.c_str(), 0755);
        // The old path stays behind the new entry because the script itself needs mv.
        setenv("PATH", (home.path + ":" + savedPath).c_str(), 1);
    }
    ~FakeOpener() { setenv("PATH", savedPath.c_str(), 1); }

    // What the opener was given, once it has run; empty after a deadline.
    std::string Received() const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            std::ifstream in(log);
            // A file that opens is a finished one, thanks to the rename, so it can be read at
            // once.
            if (in) {
                std::stringstream text;
                text << in.rdbuf();
                return text.str();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return {};
    }

    // Must stay above log, whose initializer uses home.path; members are built in the order of
    // their declaration.
    Testing::TemporaryHome home;
    const std::string log = home.path + "/opened";

private:
    std::string savedPath;
};

}  // namespace

TEST(OpenUrl, RefusesEverythingButWebAndStoreLinks)
{
    FakeOpener fake;
    Log::ResetProblemCount();
    // The entries fail for different reasons: a scheme that is not allowed or is missing, a
    // leading dash that a command would take for an option, nothing or a path where the host
    // belongs, and a space or line break inside the link.
    const char* refused[] = {
        "",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "-h",
        "--help https://x",
        "ftp://example.org",
        "https:///etc/passwd",
        "http://",
        "market://",
        "https://example.org/a b",
        "https://example.org/\nx",
        "mailto:someone@example.org",
        "/usr/bin/xterm",
    };
    for (const char* url : refused) {
        EXPECT_FALSE(IsOpenableUrl(url)) << url;
        EXPECT_FALSE(OpenUrl(url)) << url;
    }
    // Each refused OpenUrl counts as one problem and IsOpenableUrl as none, so 26 calls leave 13.
    EXPECT_EQ(Log::ProblemCount(), static_cast<int>(std::size(refused)));

    // These are checked but not opened, so the file read below holds nothing but the tricky link.
    for (const char* url : {"https://example.org/policy", "HTTP://example.org", "market://details?id=org.acorn"})
        EXPECT_TRUE(IsOpenableUrl(url)) << url;

    // The one link that passes arrives whole and alone: no shell has split or run any of it.
    const std::string tricky = "https://example.org/?q=$(touch${IFS}pwned);echo'\"`id`&x=|";
    ASSERT_TRUE(OpenUrl(tricky));
    // The script writes one line for each argument, so a single line equal to the link proves that
    // it came as one argument.
    EXPECT_EQ(fake.Received(), tricky + "\n");
    EXPECT_FALSE(std::ifstream(fake.home.path + "/pwned").good());
}

TEST(OpenUrl, AMissingOpenerIsAWarning)
{
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    Testing::TemporaryHome empty;
    // The path now holds one empty directory. The link itself is acceptable, so the false result
    // and the single problem come from the opener that cannot be found.
    setenv("PATH", empty.path.c_str(), 1);
    Log::ResetProblemCount();
    EXPECT_FALSE(OpenUrl("https://example.org"));
    EXPECT_EQ(Log::ProblemCount(), 1);
    setenv("PATH", savedPath.c_str(), 1);
}

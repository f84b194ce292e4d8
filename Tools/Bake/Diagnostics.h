#pragma once
// Collects what went wrong while baking, each with the file and, where the XML parser knows it,
// the line, so that a bad picture is reported the way a compiler reports a bad source file.

#include <string>
#include <vector>

namespace Bake {

struct Issue {
    std::string file;
    int line = 0;  // 0 when no line is known
    std::string text;
};

class Diagnostics {
public:
    void Error(std::string file, int line, std::string text);
    bool HasErrors() const { return !issues.empty(); }
    const std::vector<Issue>& Issues() const { return issues; }
    // "file:line: error: text", one issue a line.
    std::string Format() const;

private:
    std::vector<Issue> issues;
};

}  // namespace Bake

/*
 * Gathers errors in the order they are reported and turns them into text, leaving out the line
 * number where it is not above zero.
 */
#include "Tools/Bake/Diagnostics.h"

#include <fmt/format.h>

namespace Bake {

void Diagnostics::Error(std::string file, int line, std::string text)
{
    issues.push_back({std::move(file), line, std::move(text)});
}

std::string Diagnostics::Format() const
{
    std::string out;
    for (const Issue& issue : issues) {
        if (issue.line > 0)
            out += fmt::format("{}:{}: error: {}\n", issue.file, issue.line, issue.text);
        else
            out += fmt::format("{}: error: {}\n", issue.file, issue.text);
    }
    return out;
}

}  // namespace Bake

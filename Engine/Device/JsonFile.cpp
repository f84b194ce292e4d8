#include "Engine/Device/JsonFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Engine::JsonFile {

nlohmann::json Parse(const std::string& text, const std::string& name)
{
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        std::size_t upTo = std::min(e.byte > 0 ? e.byte - 1 : 0, text.size());
        auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(upTo), '\n');
        // The library's message starts with its own error code and position: keep what follows.
        std::string what = e.what();
        if (auto at = what.find(": "); at != std::string::npos) what = what.substr(at + 2);
        throw std::runtime_error(fmt::format("{}:{}: {}", name, line, what));
    } catch (const nlohmann::json::exception& e) {
        // A number too large for any type (out_of_range) is no syntax error and carries no position.
        std::string what = e.what();
        if (auto at = what.find("] "); at != std::string::npos) what = what.substr(at + 2);
        throw std::runtime_error(fmt::format("{}: {}", name, what));
    }
}

nlohmann::json ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

}  // namespace Engine::JsonFile

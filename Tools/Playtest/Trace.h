#pragma once
// The playtest's trace: one JSON object a line, each with the time `t` in seconds and an `event`.

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <string>

namespace Playtest {

class Trace {
public:
    bool Open(const std::filesystem::path& file);
    ~Trace();
    void Write(double time, const std::string& event, nlohmann::json fields = nlohmann::json::object());

private:
    std::FILE* out_ = nullptr;
};

}  // namespace Playtest

/*
 * Writes each event as one flushed line of JSON, or nothing while no file is open.
 */
#include "Trace.h"

namespace Playtest {

bool Trace::Open(const std::filesystem::path& file)
{
    out_ = std::fopen(file.c_str(), "w");
    return out_ != nullptr;
}

Trace::~Trace()
{
    if (out_) std::fclose(out_);
}

void Trace::Write(double time, const std::string& event, nlohmann::json fields)
{
    if (!out_) return;
    nlohmann::json line = {{"t", std::round(time * 1000) / 1000}, {"event", event}};
    for (auto& [key, value] : fields.items()) line[key] = value;
    // Invalid UTF-8 in a text is replaced here; the default handler would throw.
    std::fputs(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str(), out_);
    std::fputc('\n', out_);
    std::fflush(out_);
}

}  // namespace Playtest

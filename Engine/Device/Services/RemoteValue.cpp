/*
 * Reads one remote setting as text, a flag, an integer or a number. The typed readers fetch the
 * string through Text and parse it strictly; a missing or unreadable value ends in Fail, which
 * throws RemoteConfigError and does not return.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "Engine/Device/Services/RemoteConfigService.h"

namespace Engine {

const std::string& RemoteValue::Text() const
{
    if (!has_) Fail("text");
    return text_;
}

bool RemoteValue::AsBool() const
{
    std::string t = Text();
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (t == "true" || t == "1" || t == "yes" || t == "on") return true;
    if (t == "false" || t == "0" || t == "no" || t == "off") return false;
    Fail("a flag");
}

std::int64_t RemoteValue::AsLong() const
{
    const std::string& t = Text();
    std::int64_t v = 0;
    // from_chars stops at the first character it cannot use, so the end check is what turns away
    // "12px"; a number too big for the type sets ec.
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size() || t.empty()) Fail("an integer");
    return v;
}

double RemoteValue::AsDouble() const
{
    const std::string& t = Text();
    double v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size() || t.empty()) Fail("a number");
    return v;
}

void RemoteValue::Fail(const char* kind) const
{
    if (!has_) throw RemoteConfigError("no remote value");
    throw RemoteConfigError(fmt::format(R"(remote value "{}" of "{}" is not {})", text_, key_, kind));
}

}  // namespace Engine

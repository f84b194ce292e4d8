// The saved settings file as the game finds it at start: whatever it holds, reading it must not
// fail, and what was read must come back unchanged after a save and a fresh load.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Storage/Preferences.h"
#include "Tests/Fuzz/FuzzHome.h"

namespace {

struct Read {
    bool has;
    int number;
    float real;
    std::string text;
    bool operator==(const Read&) const = default;
};

Read ReadKey(const std::string& key)
{
    using Engine::Preferences;
    return {Preferences::HasKey(key), Preferences::GetInt(key, -7), Preferences::GetFloat(key, -7.5f),
            Preferences::GetString(key, "unset")};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Engine::Preferences;
    Fuzz::Home();
    const std::string path = Preferences::FilePath();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Preferences::Reset();

    // The keys as a plain JSON reader sees them, to compare what the game read with what it reads back.
    std::vector<std::string> keys{"", "volume", "language"};
    const auto document = nlohmann::json::parse(data, data + size, nullptr, false);
    if (!document.is_discarded() && document.is_object())
        for (const auto& item : document.items())
            if (keys.size() < 64) keys.push_back(item.key());

    std::vector<Read> before;
    before.reserve(keys.size());
    for (const auto& key : keys) before.push_back(ReadKey(key));

    Preferences::SetString("fuzz.mark", "kept");
    if (!Preferences::Save()) std::abort();
    Preferences::Reset();
    if (Preferences::GetString("fuzz.mark") != "kept") std::abort();
    Preferences::DeleteKey("fuzz.mark");
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] != "fuzz.mark" && ReadKey(keys[i]) != before[i]) std::abort();

    Preferences::Reset();
    std::error_code ignored;
    std::filesystem::remove(path + Preferences::damagedSuffix, ignored);
    return 0;
}

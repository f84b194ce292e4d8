/*
 * Keeps typed values by key in memory and stores them as one JSON object in the persistent data
 * folder. The values are reached through Loaded, which reads the file once, on first use; setters
 * change only the memory and mark it dirty, and Save writes the file when something is dirty.
 * Reset drops the memory without saving, so the next access reads the file again. A home folder
 * has to be set before the first access, since values already read are not reloaded when it
 * changes.
 */
#include "Engine/Storage/Preferences.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Folders.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

namespace Engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct State {
    bool loaded = false;
    bool dirty = false;
    std::map<std::string, Value, std::less<>> values;
};

State& GetState()
{
    static State state;
    return state;
}

void SetAside(const std::string& path, std::string_view reason)
{
    const std::string aside = path + Preferences::damagedSuffix;
    // An earlier file set aside under the same name is replaced, so only the newest damaged one is
    // kept.
    if (std::rename(path.c_str(), aside.c_str()) == 0)
        Log::Warning("The preferences file {} is damaged ({}); it was moved to {} and play starts afresh", path, reason,
                     aside);
    else
        Log::Warning("The preferences file {} is damaged ({}) and cannot be moved aside; play starts afresh", path,
                     reason);
}

void Read(State& s)
{
    const std::string path = Preferences::FilePath();
    // A run killed in the middle of a save leaves its temporary file; the file itself is whole.
    if (const int left = Files::RemoveLeftovers(path); left > 0)
        Log::Info("Removed {} unfinished save{} of {}", left, left == 1 ? "" : "s", path);
    if (!Files::Exists(path)) return;
    std::string text;
    try {
        text = Files::ReadText(path);
    } catch (const FileError& error) {
        Log::Warning("{}; play starts with empty preferences", error.what());
        return;
    }
    // With exceptions switched off, a text that does not parse gives a discarded value instead of
    // throwing, so damage is handled by the check below.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        SetAside(path, document.is_discarded() ? "not readable" : "not an object");
        return;
    }
    for (const auto& [key, value] : document.items()) {
        // The JSON form decides the type: 1 is read as an int and 1.0 as a float, and Get does not
        // convert between them.
        if (value.is_number_float()) {
            // A number past the float's range would read as infinity, which no later save can write.
            const auto real = static_cast<float>(value.get<double>());
            if (std::isfinite(real))
                s.values[key] = real;
            else
                Log::Warning("Preference '{}' in {} is out of range and was dropped", key, path);
        } else if (value.is_number_integer()) {
            const auto number = value.get<std::int64_t>();
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
                s.values[key] = static_cast<int>(number);
            else
                Log::Warning("Preference '{}' in {} is out of range and was dropped", key, path);
        } else if (value.is_string()) {
            s.values[key] = value.get<std::string>();
        } else {
            Log::Warning("Preference '{}' in {} has no usable value and was dropped", key, path);
        }
    }
}

State& Loaded()
{
    State& s = GetState();
    if (!s.loaded) {
        // Set before reading, so a missing or damaged file is tried once and not again at every
        // access.
        s.loaded = true;
        Read(s);
    }
    return s;
}

template <class T>
T Get(std::string_view key, T defaultValue)
{
    const State& s = Loaded();
    const auto found = s.values.find(key);
    if (found == s.values.end()) return defaultValue;
    // A key that holds another type counts as absent: after SetInt with 3, GetFloat gives its
    // default and not 3.0.
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    return defaultValue;
}

void Set(std::string_view key, Value value)
{
    State& s = Loaded();
    const auto found = s.values.find(key);
    // An unchanged value leaves dirty alone, which spares a file write. Variants holding different
    // types are never equal, so setting the int 1 over the float 1 still counts as a change.
    if (found != s.values.end() && found->second == value) return;
    s.values.insert_or_assign(std::string(key), std::move(value));
    s.dirty = true;
}

// Floats are written as their shortest decimal form, so 0.7 reads 0.7 in the file and not the
// double nearest to the float.
double ShortestDecimal(float value)
{
    // Converting 0.7f straight to double would write 0.699999988079071; its shortest text "0.7",
    // parsed as a double, is written as 0.7.
    return std::stod(fmt::format("{}", value));
}

std::string Serialise(const State& s)
{
    // The map walks its keys in sorted order and ordered_json keeps the order of insertion, so
    // equal values give the same file text.
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (const auto& [key, value] : s.values) {
        if (const int* number = std::get_if<int>(&value))
            document[key] = *number;
        else if (const float* real = std::get_if<float>(&value))
            document[key] = ShortestDecimal(*real);
        else
            document[key] = std::get<std::string>(value);
    }
    // Invalid UTF-8 in a text is replaced rather than making the whole save fail.
    return document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace

int Preferences::GetInt(std::string_view key, int defaultValue)
{
    return Get<int>(key, defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue)
{
    return Get<float>(key, defaultValue);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue)
{
    return Get<std::string>(key, std::string(defaultValue));
}

void Preferences::SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value)
{
    // The JSON writer turns infinity and NaN into null, which Read would drop as unusable, so such
    // a value is refused here.
    if (!std::isfinite(value)) {
        Log::Warning("Preference '{}' cannot hold {}; the value is kept unchanged", key, value);
        return;
    }
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key)
{
    return Loaded().values.contains(key);
}

void Preferences::DeleteKey(std::string_view key)
{
    State& s = Loaded();
    const auto found = s.values.find(key);
    if (found == s.values.end()) return;
    s.values.erase(found);
    s.dirty = true;
}

void Preferences::DeleteAll()
{
    State& s = Loaded();
    if (s.values.empty()) return;
    s.values.clear();
    s.dirty = true;
}

bool Preferences::Save()
{
    State& s = Loaded();
    if (!s.dirty) return true;
    try {
        Files::WriteText(FilePath(), Serialise(s));
    } catch (const std::exception& error) {
        Log::Warning("Preferences not saved: {}", error.what());
        return false;
    }
    // Reached only when the write succeeded; after a failure dirty stays set and the next Save
    // tries again.
    s.dirty = false;
    return true;
}

std::string Preferences::FilePath()
{
    return Folders::PersistentDataPath() + "/" + fileName;
}

void Preferences::Reset()
{
    GetState() = State{};
}

}  // namespace Engine

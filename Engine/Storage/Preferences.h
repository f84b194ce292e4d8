#pragma once
// The player's saved settings: whole numbers, numbers and texts by key. Values live in memory from
// the first use on and reach the disk only through Save(), which replaces the file in one step, so a
// crash or a full disk leaves the previous file whole. Nothing here throws: a damaged file is set
// aside and the game starts afresh, and a folder that cannot be written costs a warning.

#include <string>
#include <string_view>

namespace Engine {

class Preferences {
public:
    static constexpr const char* fileName = "preferences.json";
    // Appended to the name of a damaged file when it is set aside.
    static constexpr const char* damagedSuffix = ".damaged";

    // Asking for a key that holds another type gives the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    // Setting a key replaces its value whatever type it had.
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the values when something changed since the last load or save. Returns false, after a
    // warning, when the file could not be written; the values stay in memory and a later Save tries again.
    static bool Save();
    // The file in the persistent data folder.
    static std::string FilePath();
    // Forgets the values without saving; the next use reads the file again.
    static void Reset();
};

}  // namespace Engine

#pragma once
// Reads JSON text for the device's files, turning a syntax error into one message with the
// file's name and line. Private to the device area.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace Engine::JsonFile {

// Throws std::runtime_error "<name>:<line>: <what is wrong>".
nlohmann::json Parse(const std::string& text, const std::string& name);
// The same for a whole file; a file that cannot be read throws too.
nlohmann::json ReadFile(const std::filesystem::path& file);

}  // namespace Engine::JsonFile

#pragma once
// A parsed scene or template file, kept with what is needed to name a line in an error.

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace Engine::detail {

struct Document {
    std::string path;  // as shown in errors
    pugi::xml_document xml;
    std::vector<std::size_t> lineStarts;

    int Line(const pugi::xml_node& node) const;
    // Null, with `error` set to "file:line: message", when the file cannot be read or parsed.
    static std::shared_ptr<Document> Load(const std::string& file, const std::string& shownPath, std::string& error);
    static std::shared_ptr<Document> Parse(std::string text, const std::string& shownPath, std::string& error);
};

}  // namespace Engine::detail

/*
 * Reads XML into a document that can turn a node's byte offset back into a line number. Load reads
 * the file and hands the text to Parse, which notes where the lines start before pugixml parses
 * it. The template loader, registered during static initialisation, builds on Load and logs the
 * error it gets back.
 */
#include "Engine/World/Document.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Engine/Core/Log.h"
#include "Engine/World/Resources.h"
#include "Engine/World/Template.h"

namespace Engine::detail {

int Document::Line(const pugi::xml_node& node) const
{
    auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, node.offset_debug()));
    auto it = std::upper_bound(lineStarts.begin(), lineStarts.end(), offset);
    return static_cast<int>(it - lineStarts.begin());
}

std::shared_ptr<Document> Document::Parse(std::string text, const std::string& shownPath, std::string& error)
{
    auto doc = std::make_shared<Document>();
    doc->path = shownPath;
    doc->lineStarts.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') doc->lineStarts.push_back(i + 1);
    // load_buffer copies the text, so the document outlives this local string.
    pugi::xml_parse_result result = doc->xml.load_buffer(text.data(), text.size());
    if (!result) {
        auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, result.offset));
        int line = static_cast<int>(std::upper_bound(doc->lineStarts.begin(), doc->lineStarts.end(), offset) -
                                    doc->lineStarts.begin());
        error = shownPath + ":" + std::to_string(line) + ": " + result.description();
        return nullptr;
    }
    return doc;
}

std::shared_ptr<Document> Document::Load(const std::string& file, const std::string& shownPath, std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = shownPath + ":0: cannot be read";
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), shownPath, error);
}

}  // namespace Engine::detail

namespace Engine {
namespace {
// Templates are found under Templates/ first, then by their plain path.
const bool templateLoader = [] {
    Resources::RegisterLoader<Template>("template", [](std::string_view path) -> std::shared_ptr<Template> {
        auto file = Resources::FindFile(path, {".xml"}, {"Templates/", ""});
        if (!file) return nullptr;
        std::string error;
        auto doc = detail::Document::Load(file->string(), "Templates/" + std::string(path) + ".xml", error);
        if (!doc) {
            Log::Error("{}", error);
            return nullptr;
        }
        return std::make_shared<Template>(doc);
    });
    return true;
}();
}  // namespace
}  // namespace Engine

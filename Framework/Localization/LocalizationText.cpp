/*
 * Reads a text document into a list of key and text pairs and searches that list. TryParse chooses
 * the reader by format. The readers throw TextTableError for a document they cannot read, while
 * the XML and comma-separated ones return null when a readable document has no matching root or
 * language column. An empty table is still a success.
 */
#include "Framework/Localization/LocalizationText.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Localization/CSVReader.h"

namespace Qel::Localization {

namespace {

// The result is a view into the argument, so it has to be copied while the argument still exists.
std::string_view Trim(std::string_view s)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::string JsonText(const nlohmann::json& entry, const char* name, std::size_t index)
{
    auto it = entry.find(name);
    if (it == entry.end() || it->is_null()) return {};
    // A missing or null member gives an empty text, but any other type is an error. For
    // {"key":"a","text":5} as the third entry, the message names entry 2, since entries count from
    // 0.
    if (!it->is_string()) throw TextTableError(fmt::format(R"(entry {} of "data": "{}" is not a text)", index, name));
    return it->get<std::string>();
}

std::shared_ptr<LocalizationText> ReadJson(std::string_view content)
{
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(content);
    } catch (const nlohmann::json::exception& e) {
        // A syntax error, and also a number too large for any type (out_of_range).
        throw TextTableError(e.what());
    }
    auto table = std::make_shared<LocalizationText>();
    if (!document.is_object()) throw TextTableError("a text table is a JSON object");
    auto data = document.find("data");
    // A document without "data" gives an empty table rather than a failure.
    if (data == document.end() || data->is_null()) return table;
    if (!data->is_array()) throw TextTableError("\"data\" is not a list");
    for (std::size_t i = 0; i < data->size(); ++i) {
        const auto& entry = (*data)[i];
        if (!entry.is_object()) throw TextTableError(fmt::format("entry {} of \"data\" is not an object", i));
        table->data.push_back({JsonText(entry, "key", i), JsonText(entry, "text", i)});
    }
    return table;
}

int LineOf(std::string_view content, std::ptrdiff_t offset)
{
    int line = 1;
    for (std::ptrdiff_t i = 0; i < offset && i < static_cast<std::ptrdiff_t>(content.size()); ++i)
        if (content[static_cast<std::size_t>(i)] == '\n') ++line;
    return line;
}

std::shared_ptr<LocalizationText> ReadXml(std::string_view content)
{
    pugi::xml_document document;
    auto parsed = document.load_buffer(content.data(), content.size());
    if (!parsed) throw TextTableError(fmt::format("line {}: {}", LineOf(content, parsed.offset), parsed.description()));
    auto root = document.child("LocalizationText");
    if (!root) return nullptr;
    auto table = std::make_shared<LocalizationText>();
    // pugixml returns empty handles for absent nodes, so a missing "data" gives no entries and a
    // missing "key" or "text" gives an empty string.
    for (auto entry : root.child("data").children("LocalTextData"))
        table->data.push_back({entry.child("key").text().get(), entry.child("text").text().get()});
    return table;
}

std::shared_ptr<LocalizationText> ReadCsv(std::string_view content, std::string_view langKey)
{
    auto rows = CSVReader::Read(content);
    if (rows.empty()) throw TextTableError("the comma-separated table has no rows");
    // The first row decides whether the table has the language at all. Once it does, a later row
    // without that column is an error.
    if (rows.front().find(langKey) == rows.front().end()) return nullptr;
    auto table = std::make_shared<LocalizationText>();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto key = rows[i].find("Keys");
        auto text = rows[i].find(langKey);
        if (key == rows[i].end() || text == rows[i].end())
            throw TextTableError(fmt::format("row {} lacks the column \"{}\"", i + 1,
                                             key == rows[i].end() ? std::string_view("Keys") : langKey));
        table->data.push_back(
            {std::string(Trim(CSVReader::ToText(key->second))), std::string(Trim(CSVReader::ToText(text->second)))});
    }
    return table;
}

}  // namespace

// Searches from the front and returns a pointer into the table, which is valid only while the
// table lives and its data is unchanged.
const std::string* LocalizationText::Find(std::string_view key) const
{
    for (const auto& entry : data)
        if (entry.key == key) return &entry.text;
    return nullptr;
}

std::string LocalizationText::Get(std::string_view key, std::string_view defVal) const
{
    // An entry whose text is empty still counts as found, so the default does not replace it.
    if (const auto* text = Find(key)) return *text;
    if (!defVal.empty()) return std::string(defVal);
    Utility::QelDebugExtensions::Error(QelDebug::Localization,
                                       fmt::format("Text with key '{}'  does not exist .", key));
    return empty;
}

bool LocalizationText::TryParse(std::string_view content, TextFormat format, std::shared_ptr<LocalizationText>& result,
                                std::string_view langKey)
{
    // Cleared first, so the caller holds no old table when a reader throws or the format has no
    // reader.
    result = nullptr;
    switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot: result = ReadJson(content); break;
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot: result = ReadXml(content); break;
    // Only this form uses langKey; the JSON and XML readers take a document that holds a single
    // language.
    case TextFormat::Obsolete: result = ReadCsv(content, langKey); break;
    default: return false;
    }
    // A document that yields no table is no success: nothing would be shown, and nothing is cached.
    return result != nullptr;
}

}  // namespace Qel::Localization

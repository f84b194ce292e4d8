#pragma once
// The texts of one language: pairs of a key and a text in document order, read from a JSON, XML
// or comma-separated text table. Lookups take the first entry of a key.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Framework/Startup/Language.h"
#include "Framework/Startup/TextFormat.h"

namespace Qel {
class LocalizationManager;
}

namespace Qel::Localization {

struct LocalTextData {
    std::string key;
    std::string text;
};

// A document that cannot be read as a text table; the message names the line when it is known.
class TextTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LocalizationText {
public:
    // The text a missing key shows.
    static constexpr const char* empty = "####";

    std::vector<LocalTextData> data;

    Languages::Language LoadedLang() const { return loadedLang; }

    // The text of the first entry of `key`; otherwise `defVal`, or "####" and an error when that is empty.
    std::string Get(std::string_view key, std::string_view defVal) const;
    // Null when the key is missing.
    const std::string* Find(std::string_view key) const;

    // True when the document gives a table. Throws TextTableError for a document that cannot be
    // read: malformed JSON or XML, a comma-separated table with no rows, or a row lacking the key
    // or the language. `langKey` names the language column of the comma-separated form.
    static bool TryParse(std::string_view content, TextFormat format, std::shared_ptr<LocalizationText>& result,
                         std::string_view langKey);

private:
    friend class Qel::LocalizationManager;
    Languages::Language loadedLang = Languages::Language::None;
};

}  // namespace Qel::Localization

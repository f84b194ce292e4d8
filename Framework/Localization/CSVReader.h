#pragma once
// Reads the old comma-separated text tables: the first line names the columns, each further line
// is one row. Cells become whole numbers, numbers or texts, so that a table written by hand in a
// spreadsheet reads the same way it looks there.

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Qel::Localization {

class CSVReader {
public:
    using Value = std::variant<int, float, std::string>;
    using Row = std::map<std::string, Value, std::less<>>;

    // Rows in file order; a repeated column name keeps the row's last value.
    static std::vector<Row> Read(std::string_view data);

    // A cell as the text it stands for: numbers are printed back in their shortest form.
    static std::string ToText(const Value& value);

    // Lines end at "\r\n", "\n\r", or a lone '\n' or '\r'; empty lines count.
    static std::vector<std::string_view> SplitLines(std::string_view data);
    // Splits at every comma outside a quoted section.
    static std::vector<std::string_view> SplitCells(std::string_view line);
    static Value ReadCell(std::string_view cell);
};

}  // namespace Qel::Localization

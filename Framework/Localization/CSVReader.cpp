/*
 * Turns a text table into rows by cutting it into lines, the lines into cells, and converting each
 * cell to an int, a float or a string. The line and cell pieces are views into the caller's data,
 * which must outlive them; the rows returned by Read own their contents. No state is kept between
 * calls.
 */
#include "Framework/Localization/CSVReader.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdlib>
#include <limits>

namespace Qel::Localization {

namespace {

bool IsBlank(char c)
{
    // Compared by hand rather than through the locale, so bytes of multi-byte UTF-8 letters never
    // count as blanks.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A whole number with blanks around it and an optional sign, within 32 bits.
bool ReadInt(std::string_view s, int& out)
{
    s = TrimBlanks(s);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    long long value = 0;
    for (char c : s) {
        if (!IsDigit(c)) return false;
        value = value * 10 + (c - '0');
        // Tested after every digit, so the 64-bit value cannot overflow however long the cell is.
        // The extra 1 lets 2147483648 through, which is needed to read -2147483648.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return false;
    }
    if (negative) value = -value;
    // Without a minus sign 2147483648 is refused here, and ReadCell then reads it as a float.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
}

// A number with blanks around it, a sign, thousands commas in the whole part, a decimal point and
// an exponent; at least one digit. Words such as "inf" stay texts.
bool ReadFloat(std::string_view s, float& out)
{
    s = TrimBlanks(s);
    std::string plain;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain += s[i++];
    bool digits = false;
    // Commas are dropped once a digit has been seen: "1,234.5" is gathered as "1234.5", while ",5"
    // stays text.
    while (i < s.size() && (IsDigit(s[i]) || (s[i] == ',' && digits))) {
        if (s[i] != ',') {
            plain += s[i];
            digits = true;
        }
        ++i;
    }
    if (i < s.size() && s[i] == '.') {
        plain += s[i++];
        while (i < s.size() && IsDigit(s[i])) {
            plain += s[i++];
            digits = true;
        }
    }
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        plain += s[i++];
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain += s[i++];
        bool exponentDigits = false;
        while (i < s.size() && IsDigit(s[i])) {
            plain += s[i++];
            exponentDigits = true;
        }
        if (!exponentDigits) return false;
    }
    // Leftover characters make the cell a text, as in "12kg".
    if (i != s.size()) return false;
    char* end = nullptr;
    float value = std::strtof(plain.c_str(), &end);
    if (end != plain.c_str() + plain.size()) return false;
    out = value;
    return true;
}

}  // namespace

std::vector<std::string_view> CSVReader::SplitLines(std::string_view data)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < data.size()) {
        char c = data[i];
        if (c == '\r' || c == '\n') {
            // Quotes are not looked at here, so a line break inside a quoted cell ends the line as
            // well.
            lines.push_back(data.substr(start, i - start));
            // Only two different characters form a pair: "a\r\n\r\nb" gives "a", "" and "b", and
            // "\n\n" counts as two line ends.
            char pair = c == '\r' ? '\n' : '\r';
            i += (i + 1 < data.size() && data[i + 1] == pair) ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    // The rest is added even when empty, so the result has at least one line and "a\n" gives "a"
    // and "".
    lines.push_back(data.substr(start));
    return lines;
}

std::vector<std::string_view> CSVReader::SplitCells(std::string_view line)
{
    // A comma splits when an even number of quotes lies between it and the end of the line.
    std::vector<std::string_view> cells;
    std::size_t end = line.size();
    int quotesAfter = 0;
    // Walking backwards lets one running count answer the quote test. In a,"b,c",d the last comma
    // has 0 quotes after it and splits, the middle one has 1 and does not, the first has 2 and
    // splits.
    for (std::size_t i = line.size(); i-- > 0;) {
        if (line[i] == '"') {
            ++quotesAfter;
        } else if (line[i] == ',' && quotesAfter % 2 == 0) {
            cells.push_back(line.substr(i + 1, end - i - 1));
            end = i;
        }
    }
    cells.push_back(line.substr(0, end));
    // The cells were found last to first, so they are handed back reversed.
    return {cells.rbegin(), cells.rend()};
}

CSVReader::Value CSVReader::ReadCell(std::string_view cell)
{
    while (!cell.empty() && cell.front() == '"') cell.remove_prefix(1);
    while (!cell.empty() && cell.back() == '"') cell.remove_suffix(1);
    std::string text;
    text.reserve(cell.size());
    for (char c : cell)
        if (c != '\\') text += c;
    int whole = 0;
    // Whole numbers are tried first because ReadFloat would accept them too. "7" in quotes becomes
    // the int 7, 7.5 a float, and a text keeps its outer blanks.
    if (ReadInt(text, whole)) return whole;
    float number = 0;
    if (ReadFloat(text, number)) return number;
    return text;
}

std::vector<CSVReader::Row> CSVReader::Read(std::string_view data)
{
    std::vector<Row> rows;
    auto lines = SplitLines(data);
    if (lines.size() <= 1) return rows;
    auto header = SplitCells(lines[0]);
    for (std::size_t l = 1; l < lines.size(); ++l) {
        auto cells = SplitCells(lines[l]);
        // Drops blank lines, and also rows whose first cell is empty whatever follows it; a first
        // cell of just "" still counts as filled.
        if (cells.empty() || cells[0].empty()) continue;
        Row row;
        // The shorter side decides: cells beyond the header are ignored, and columns a short line
        // lacks are absent from its row. Header names are used raw, with their quotes and blanks.
        for (std::size_t c = 0; c < header.size() && c < cells.size(); ++c)
            row.insert_or_assign(std::string(header[c]), ReadCell(cells[c]));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string CSVReader::ToText(const Value& value)
{
    // The spelling in the table is not kept: a cell 007 was read as 7 and prints as "7".
    if (auto* i = std::get_if<int>(&value)) return fmt::format("{}", *i);
    if (auto* f = std::get_if<float>(&value)) return fmt::format("{}", *f);
    return std::get<std::string>(value);
}

}  // namespace Qel::Localization

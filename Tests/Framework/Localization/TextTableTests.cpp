/*
 * Checks the text table parsers without a server or a manager: the CSV reader alone, then the
 * common entry point that turns JSON, XML or CSV text into a table, and finally the lookup in a
 * table. The parser has two ways to fail, and the tests keep them apart: it returns false when the
 * input yields no table, and throws TextTableError when the input is malformed or incomplete. The
 * lookup tests use the framework fixture because they inspect the log.
 */
#include <gtest/gtest.h>

#include "Framework/Localization/CSVReader.h"
#include "Framework/Localization/LocalizationText.h"
#include "FrameworkFixture.h"

using Qel::TextFormat;
using Qel::Localization::CSVReader;
using Qel::Localization::LocalizationText;
using Qel::Localization::TextTableError;

namespace {

// Throws if the row has no such column, so a wrong column name fails the test and does not pass as
// an empty text.
std::string Text(const CSVReader::Row& row, const char* column)
{
    return CSVReader::ToText(row.at(column));
}

}  // namespace

// The input mixes both line ends. Quotes protect the comma in "a, b", backslashes are removed from
// the path, and the blank line and the row with an empty key are skipped, which leaves four rows.
// 007 is read as a whole number and comes back as 7.
TEST(CsvReader, CellsQuotesAndLineEnds)
{
    auto rows =
        CSVReader::Read("Keys,English\r\nhello,Hi there\r\nlist,\"a, b\"\r\npath,C:\\\\x\\y\r\n,orphan\n\nnum,007\n");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Text(rows[0], "Keys"), "hello");
    EXPECT_EQ(Text(rows[0], "English"), "Hi there");
    EXPECT_EQ(Text(rows[1], "English"), "a, b");
    EXPECT_EQ(Text(rows[2], "English"), "C:xy");
    EXPECT_EQ(Text(rows[3], "Keys"), "num");
    EXPECT_TRUE(std::holds_alternative<int>(rows[3].at("English")));
    EXPECT_EQ(Text(rows[3], "English"), "7");
}

TEST(CsvReader, LinesAndShapes)
{
    // A header without rows is no error for the reader; it gives an empty result.
    EXPECT_TRUE(CSVReader::Read("Keys,English").empty());
    EXPECT_TRUE(CSVReader::Read("").empty());
    // "\n\r" is one line end; a lone '\r' is another.
    EXPECT_EQ(CSVReader::SplitLines("a\n\rb\rc").size(), 3u);
    // Unlike Read, SplitLines keeps the empty line between two line ends.
    EXPECT_EQ(CSVReader::SplitLines("a\n\nb").size(), 3u);
    auto rows = CSVReader::Read("Keys,English,English\nk,one,two,three\nshort\n");
    ASSERT_EQ(rows.size(), 2u);
    // With two columns of the same name the later cell wins. The cell "three" has no header and is
    // dropped, so the row holds two entries.
    EXPECT_EQ(Text(rows[0], "English"), "two");
    EXPECT_EQ(rows[0].size(), 2u);
    // A short row lacks the column altogether; it does not hold an empty text.
    EXPECT_EQ(rows[1].count("English"), 0u);
}

TEST(CsvReader, NumbersAndTexts)
{
    struct Case {
        const char* cell;
        // Equals the index of the alternative in the cell's variant, so reordering the variant's
        // types breaks these cases.
        int kind;  // 0 whole, 1 number, 2 text
        const char* text;
    } cases[] = {{" -12 ", 0, "-12"},
                 {"+5", 0, "5"},
                 {"1.50", 1, "1.5"},
                 {"1,000.5", 1, "1000.5"},
                 {"3000000000", 1, "3000000000"},
                 {"1e3", 1, "1000"},
                 {"inf", 2, "inf"},
                 {"12ab", 2, "12ab"},
                 {"-", 2, "-"},
                 {"", 2, ""},
                 {R"(""x"")", 2, "x"}};
    for (const auto& c : cases) {
        // A whole number is tried first, then a general number, then text. 3000000000 does not fit
        // an int and becomes a number; 1,000.5 loses its thousands comma; 12ab is not read as 12
        // but stays text.
        auto value = CSVReader::ReadCell(c.cell);
        EXPECT_EQ(static_cast<int>(value.index()), c.kind) << c.cell;
        EXPECT_EQ(CSVReader::ToText(value), c.text) << c.cell;
    }
}

TEST(TextTable, ReadsEveryFormat)
{
    std::shared_ptr<LocalizationText> table;
    ASSERT_TRUE(LocalizationText::TryParse(R"({"data":[{"key":"a","text":"Ä"},{"key":"a","text":"second"}],"x":1})",
                                           TextFormat::JsonSeveralRoot, table, "English"));
    ASSERT_EQ(table->data.size(), 2u);
    // Both entries with the same key are kept, but Find returns the first. The unknown member "x"
    // is ignored.
    EXPECT_EQ(*table->Find("a"), "Ä");

    ASSERT_TRUE(
        LocalizationText::TryParse("<LocalizationText><data><LocalTextData><key>k</key><text>T &amp; &#1046; "
                                   "&#</text></LocalTextData></data></LocalizationText>",
                                   TextFormat::XmlSingleRoot, table, ""));
    ASSERT_EQ(table->data.size(), 1u);
    // &amp; and the numeric reference 1046 are decoded, while the unfinished "&#" stays as
    // written.
    EXPECT_EQ(table->data[0].text, "T & Ж &#");

    // Obsolete is the CSV format. The last argument picks the column, and blanks around key and
    // text are trimmed.
    ASSERT_TRUE(LocalizationText::TryParse("Keys,Russian\n  hi  , Привет \n", TextFormat::Obsolete, table, "Russian"));
    EXPECT_EQ(*table->Find("hi"), "Привет");

    ASSERT_TRUE(LocalizationText::TryParse("{}", TextFormat::JsonSingleRoot, table, ""));
    // An object without data is a valid, empty table.
    EXPECT_TRUE(table->data.empty());
}

TEST(TextTable, RefusalsAndErrors)
{
    // Starts out filled, so the check below shows that a refused call clears the caller's pointer.
    std::shared_ptr<LocalizationText> table = std::make_shared<LocalizationText>();
    EXPECT_FALSE(LocalizationText::TryParse("{}", TextFormat::none, table, ""));
    EXPECT_EQ(table, nullptr);
    // No table results: no success.
    EXPECT_FALSE(LocalizationText::TryParse("<Other/>", TextFormat::XmlSingleRoot, table, ""));
    // The header has no Russian column, so there is no table to return.
    EXPECT_FALSE(LocalizationText::TryParse("Keys,English\nk,v\n", TextFormat::Obsolete, table, "Russian"));

    EXPECT_THROW(LocalizationText::TryParse("{\"data\":[", TextFormat::JsonSingleRoot, table, ""), TextTableError);
    // A key must be a string; the number 3 is not converted.
    EXPECT_THROW(LocalizationText::TryParse("{\"data\":[{\"key\":3}]}", TextFormat::JsonSingleRoot, table, ""),
                 TextTableError);
    EXPECT_THROW(LocalizationText::TryParse("<LocalizationText>\n<data>", TextFormat::XmlSingleRoot, table, ""),
                 TextTableError);
    // Found by fuzzing: a number too large for any type is no syntax error, and escaped as another exception.
    EXPECT_THROW(LocalizationText::TryParse("{\"data\":[], \"n\": 999999999999999e999999}", TextFormat::JsonSingleRoot,
                                            table, ""),
                 TextTableError);
    // A header without rows throws here, although the reader accepts it. In the next case the row
    // k2 lacks its English cell, and one such row is enough to reject the whole text.
    EXPECT_THROW(LocalizationText::TryParse("Keys,English", TextFormat::Obsolete, table, "English"), TextTableError);
    EXPECT_THROW(LocalizationText::TryParse("Keys,English\nk,v\nk2\n", TextFormat::Obsolete, table, "English"),
                 TextTableError);
}

class TextTableLookup : public FrameworkTest {};

// Keys are case-sensitive: "hello" does not find "Hello". A non-empty default is returned
// silently; with an empty one the lookup gives the mark #### and logs an error.
TEST_F(TextTableLookup, MissingKeyGivesDefaultOrMark)
{
    LocalizationText table;
    table.data = {{"Hello", "Hi"}};
    EXPECT_EQ(table.Get("Hello", ""), "Hi");
    EXPECT_EQ(table.Get("hello", "fallback"), "fallback");
    EXPECT_FALSE(Logged(Engine::LogLevel::Error, "does not exist"));
    EXPECT_EQ(table.Get("hello", ""), "####");
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "Text with key 'hello'  does not exist ."));
}

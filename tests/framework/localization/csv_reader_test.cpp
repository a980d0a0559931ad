/*
 * Checks the CSV reader from the smallest step up: text into lines, a line into fields, a field
 * into a typed value, and at last rows keyed by the header. The first three steps are called
 * directly with tables of input and expected output; the later tests send whole texts through
 * Read, where the steps meet. The value cases expect an int32_t, a float or a string, and pin both
 * the alternative chosen and the text it prints as.
 */
#include "localization/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kelto::Localization::CSVReader;
using Kelto::Localization::CsvRow;
using Kelto::Localization::CsvValue;

// The views own nothing, so the text they were cut from must still be alive here; c.text and
// c.line in the loops below are.
std::vector<std::string> Strings(const std::vector<std::string_view>& parts) {
  return {parts.begin(), parts.end()};
}

TEST(CSVReader, ExpressionsAreTheQuotedOnes) {
  // The two-character breaks stand before the single ones, so "\r\n" is taken as one break and not
  // as two.
  EXPECT_EQ(CSVReader::LINE_SPLIT_RE, "\r\n|\n\r|\n|\r");
  // The lookahead takes a comma only when the quotes after it pair up. In a,"b,c",d two quotes
  // follow the first comma and one follows the second, so the second stays inside its field.
  EXPECT_EQ(CSVReader::SPLIT_RE, ",(?=(?:[^\"]*\"[^\"]*\")*(?![^\"]*\"))");
}

TEST(CSVReader, LinesSplitAtEveryBreakFormLeftmostFirst) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  // Empty pieces are kept: a closing break leaves an empty last line, and empty text is one empty
  // line rather than none.
  const std::vector<Case> cases = {
      {"a\r\nb", {"a", "b"}},       {"a\n\rb", {"a", "b"}}, {"a\nb\rc", {"a", "b", "c"}},
      {"a\n\r\nb", {"a", "", "b"}},  // "\n\r" first, then "\n"
      {"a\r\rb", {"a", "", "b"}},   {"a\n", {"a", ""}},     {"", {""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Strings(CSVReader::SplitLines(c.text)), c.lines) << c.text;
  }
}

TEST(CSVReader, FieldsSplitAtCommasOutsideQuotes) {
  struct Case {
    std::string line;
    std::vector<std::string> fields;
  };
  // Splitting leaves the quotes in the fields; ParseField is what removes them.
  const std::vector<Case> cases = {
      {"a,b,c", {"a", "b", "c"}},
      {R"(a,"b,c",d)", {"a", R"("b,c")", "d"}},
      {R"(a,"x ""y"", z",b)", {"a", R"("x ""y"", z")", "b"}},
      {",,", {"", "", ""}},
      // An odd number of quotes after a comma keeps it: the quote counted is
      // the one to the end of the line.
      {R"(a,b")", {R"(a,b")"}},
      {R"("a,b,c)", {R"("a)", "b", "c"}},
      {"", {""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Strings(CSVReader::SplitFields(c.line)), c.fields) << c.line;
  }
}

TEST(CSVReader, FieldsAreCleanedAndTyped) {
  struct Case {
    std::string field;
    CsvValue value;
    std::string text;
  };
  // Quotes go from the ends only, however many stand there, so say ""hi"" loses the last two and
  // keeps the inner pair; backslashes go everywhere. A whole number is an int32_t up to
  // 2147483647, and one more makes it a float, as does a grouping comma. Text that is not a number
  // as a whole, such as 1.2.3 or e5, stays a string.
  const std::vector<Case> cases = {
      {"5", int32_t{5}, "5"},
      {" -7 ", int32_t{-7}, "-7"},
      {"+3", int32_t{3}, "3"},
      {"\"42\"", int32_t{42}, "42"},
      {"2147483647", int32_t{2147483647}, "2147483647"},
      {"2147483648", 2147483648.0f, "2147483648"},
      {"1.50", 1.5f, "1.5"},
      {"-.25", -0.25f, "-0.25"},
      {"1e3", 1000.0f, "1000"},
      {"1,000", 1000.0f, "1000"},
      {"\"quoted\"", std::string("quoted"), "quoted"},
      {"\"\"\"both\"\"\"", std::string("both"), "both"},
      {R"(a\b\\c)", std::string("abc"), "abc"},
      {R"(say ""hi"")", std::string(R"(say ""hi)"), R"(say ""hi)"},
      {"1.2.3", std::string("1.2.3"), "1.2.3"},
      {"e5", std::string("e5"), "e5"},
      {"", std::string(), ""},
  };
  for (const Case& c : cases) {
    const CsvValue v = CSVReader::ParseField(c.field);
    // The text alone can't tell the number 42 from the string "42", so the alternative is compared
    // too.
    EXPECT_EQ(v.index(), c.value.index()) << c.field;
    EXPECT_EQ(CSVReader::ToText(v), c.text) << c.field;
  }
}

TEST(CSVReader, ReadsRowsUnderTheHeader) {
  // Seven lines follow the header and five become rows: the empty line and the one with an empty
  // first field are skipped, so rows[1] is quit and rows[4] is price.
  const std::string data =
      "Keys,English,Russian\r\n"
      "play_btn,Play,Играть\n"
      "\n"
      ",skipped,row\n"
      "quit,\"Quit, now?\",Выйти\n"
      "short,Only\n"
      "long,a,b,dropped\n"
      "price,1.50,2";
  const std::vector<CsvRow> rows = CSVReader::Read(data);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(CSVReader::ToText(rows[0].at("Keys")), "play_btn");
  EXPECT_EQ(CSVReader::ToText(rows[0].at("Russian")), "Играть");
  EXPECT_EQ(CSVReader::ToText(rows[1].at("English")), "Quit, now?");
  EXPECT_EQ(rows[2].count("Russian"), 0u) << "a missing field leaves the column absent";
  EXPECT_EQ(rows[3].size(), 3u) << "fields beyond the header are dropped";
  EXPECT_EQ(std::get<float>(rows[4].at("English")), 1.5f);
  EXPECT_EQ(std::get<int32_t>(rows[4].at("Russian")), 2);
}

TEST(CSVReader, HeadersAreKeptExactlyAndOneLineGivesNoRows) {
  EXPECT_TRUE(CSVReader::Read("").empty());
  EXPECT_TRUE(CSVReader::Read("Keys,English").empty());
  // Headers don't get the cleaning that values get, so a lookup must spell the quotes and the
  // leading space as well.
  const auto rows = CSVReader::Read("\"Keys\", English\na,b");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].count("\"Keys\""), 1u);
  EXPECT_EQ(rows[0].count(" English"), 1u);
}

TEST(CSVReader, ALineBreakInsideQuotesEndsTheLine) {
  // Lines are cut before quotes are looked at. In the second half, lines",x, no quote follows the
  // comma, so it splits, and the stray quote is trimmed off the value.
  const auto rows = CSVReader::Read("Keys,English\nk,\"two\nlines\",x");
  ASSERT_EQ(rows.size(), 2u);
  // The first half holds one quote: its comma is not outside quotes.
  EXPECT_EQ(CSVReader::ToText(rows[0].at("Keys")), "k,\"two");
  EXPECT_EQ(rows[0].count("English"), 0u);
  EXPECT_EQ(CSVReader::ToText(rows[1].at("Keys")), "lines");
  EXPECT_EQ(CSVReader::ToText(rows[1].at("English")), "x");
}

TEST(CSVReader, AVeryLongLineIsReadWithoutRecursion) {
  // One quoted field of 1 << 20 characters: a matcher that recursed for each of them could run out
  // of stack. The size expected below is without the two quotes.
  std::string line = "k,\"";
  line.append(1 << 20, 'x');
  line += "\"";
  const auto rows = CSVReader::Read("Keys,English\n" + line);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(CSVReader::ToText(rows[0].at("English")).size(), size_t{1} << 20);
}

}  // namespace

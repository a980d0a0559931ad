// CSVReader: the legacy comma-separated text table (format `Obsolete`).
//
// The first line holds the column headers ("Keys", then one column per
// language, headed by the language's member name); every following line is
// one row, a map from header to value. The two rules, quoted as regular
// expressions:
//   LINE_SPLIT_RE  splits the text into lines;
//   SPLIT_RE       splits a line at every comma followed by an even number of
//                  double quotes up to its end (a comma outside quotes).
// Both are applied here by hand with exactly their meaning (leftmost
// alternative first; quote parity counted to the end of the line): the
// standard library's backtracking regex recurses per character and can
// exhaust the stack on a long line.
//
// A value is typed: a 32-bit integer when the cleaned field reads as one,
// else a 32-bit float, else the text (see csv_reader.cpp for the accepted
// number forms; the decimal point is '.', the group separator ','). A line
// break inside quotes still ends the line, doubled quotes are kept, a text
// cannot hold a backslash, and 1.50 reads back as 1.5.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Kelto::Localization {

using CsvValue = std::variant<int32_t, float, std::string>;
using CsvRow = std::map<std::string, CsvValue>;

class CSVReader {
 public:
  static constexpr std::string_view LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";
  static constexpr std::string_view SPLIT_RE = ",(?=(?:[^\"]*\"[^\"]*\")*(?![^\"]*\"))";

  // Rows in line order; empty with one line or none.
  static std::vector<CsvRow> Read(std::string_view data);

  // The pieces, exposed for tests and callers that split alike.
  static std::vector<std::string_view> SplitLines(std::string_view data);
  static std::vector<std::string_view> SplitFields(std::string_view line);
  // Quotes stripped from both ends, every backslash removed, then typed.
  static CsvValue ParseField(std::string_view field);
  // A value as text: integers in decimal, floats in their shortest form
  // ("1.5", "1e+10"), texts as they are.
  static std::string ToText(const CsvValue& value);
};

}  // namespace Kelto::Localization

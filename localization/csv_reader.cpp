/*
 * Turns comma-separated text into typed rows. Read cuts the text with SplitLines, takes the first
 * line's fields as headers, then sends later lines through SplitFields and their fields through
 * ParseField, which tries an integer, then a float, then keeps the text. The split functions
 * return views into the caller's buffer, which has to outlive them; Read copies what it keeps, so
 * its rows stand alone. ToText turns a typed value back into text.
 */
#include "localization/csv_reader.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Kelto::Localization {
namespace {

bool IsWhite(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimWhite(std::string_view s) {
  while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
  return s;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// Integer form: white space around, one leading sign, decimal digits; a
// value outside 32 bits does not read.
bool TryParseInt(std::string_view s, int32_t& out) {
  s = TrimWhite(s);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return false;
  int64_t value = 0;
  for (char c : s) {
    if (!IsDigit(c)) return false;
    value = value * 10 + (c - '0');
    // One above the maximum is let through so that "-2147483648" can still be negated into range;
    // the check after the loop rejects the same digits without a minus. Stopping here also keeps
    // the 64-bit value from overflowing on long input.
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min())
    return false;
  out = static_cast<int32_t>(value);
  return true;
}

// Float form: white space around, one leading sign, digits with group
// separators (',') before an optional '.' and fraction digits, an optional
// exponent; or the symbols NaN and Infinity in any case. At least one digit.
// Too large a value reads as infinity, as the platform's float reading does.
bool TryParseFloat(std::string_view s, float& out) {
  s = TrimWhite(s);
  std::string clean;
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) clean += s[i++];
  const std::string_view rest = s.substr(i);
  if (EqualsIgnoreCase(rest, "nan")) {
    out = std::numeric_limits<float>::quiet_NaN();
    return true;
  }
  if (EqualsIgnoreCase(rest, "infinity")) {
    out = (!clean.empty() && clean[0] == '-') ? -std::numeric_limits<float>::infinity()
                                              : std::numeric_limits<float>::infinity();
    return true;
  }
  bool digits = false;
  // Commas after the first digit are dropped with no check of group size: "1,234.5" reads as
  // 1234.5 and "1,2" as 12.
  while (i < s.size() && (IsDigit(s[i]) || (s[i] == ',' && digits))) {
    if (s[i] != ',') {
      clean += s[i];
      digits = true;
    }
    ++i;
  }
  if (i < s.size() && s[i] == '.') {
    clean += s[i++];
    while (i < s.size() && IsDigit(s[i])) {
      clean += s[i++];
      digits = true;
    }
  }
  if (!digits) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::string exponent = "e";
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
    const size_t first = j;
    while (j < s.size() && IsDigit(s[j])) exponent += s[j++];
    // An exponent needs a digit, so "2e" or "2e+" is no number and stays text.
    if (j == first) return false;
    clean += exponent;
    i = j;
  }
  if (i != s.size()) return false;
  errno = 0;
  char* end = nullptr;
  const float v = std::strtof(clean.c_str(), &end);
  if (end != clean.c_str() + clean.size()) return false;
  out = v;  // ERANGE: infinity or a denormal/zero, both accepted
  return true;
}

}  // namespace

std::vector<std::string_view> CSVReader::SplitLines(std::string_view data) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  size_t i = 0;
  while (i < data.size()) {
    const char c = data[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    size_t len = 1;
    // A mixed pair counts as one break, while two equal characters are two breaks: "a\n\nb" gives
    // "a", an empty line and "b".
    if (i + 1 < data.size() &&
        ((c == '\r' && data[i + 1] == '\n') || (c == '\n' && data[i + 1] == '\r')))
      len = 2;
    lines.push_back(data.substr(start, i - start));
    i += len;
    start = i;
  }
  // The rest is added even when empty, so text ending in a break yields a last empty line, and
  // empty text yields one empty line.
  lines.push_back(data.substr(start));
  return lines;
}

std::vector<std::string_view> CSVReader::SplitFields(std::string_view line) {
  // A comma splits when the quotes after it, to the end of the line, are
  // even in number.
  std::vector<std::string_view> fields;
  size_t quotes_after = 0;
  for (char c : line) quotes_after += c == '"';
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    // In a,"b,c",d the count starts at 2: the first comma sees 2 and splits, the one inside the
    // quotes sees 1 and does not, and the last sees 0 and splits.
    if (line[i] == '"') {
      --quotes_after;
    } else if (line[i] == ',' && quotes_after % 2 == 0) {
      fields.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  fields.push_back(line.substr(start));
  return fields;
}

CsvValue CSVReader::ParseField(std::string_view field) {
  while (!field.empty() && field.front() == '"') field.remove_prefix(1);
  while (!field.empty() && field.back() == '"') field.remove_suffix(1);
  std::string value;
  value.reserve(field.size());
  for (char c : field) {
    if (c != '\\') value += c;
  }
  int32_t n = 0;
  // The integer form goes first because a float would also accept it and lose digits: 16777217
  // would become 16777216. A whole number beyond 32 bits, such as 3000000000, falls through to
  // float.
  if (TryParseInt(value, n)) return n;
  float f = 0;
  if (TryParseFloat(value, f)) return f;
  // White space around a text is kept; the number forms trim only their own view of it.
  return value;
}

std::string CSVReader::ToText(const CsvValue& value) {
  if (const auto* n = std::get_if<int32_t>(&value)) return std::to_string(*n);
  if (const auto* f = std::get_if<float>(&value)) {
    if (std::isnan(*f)) return "NaN";
    if (std::isinf(*f)) return *f < 0 ? "-Infinity" : "Infinity";
    char buffer[64];
    // Without a precision, to_chars writes the shortest digits that read back as the same float.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, *f);
    return std::string(buffer, result.ptr);
  }
  return std::get<std::string>(value);
}

std::vector<CsvRow> CSVReader::Read(std::string_view data) {
  std::vector<CsvRow> rows;
  const std::vector<std::string_view> lines = SplitLines(data);
  if (lines.size() <= 1) return rows;
  std::vector<std::string> header;
  // Headers are copied raw, without ParseField, so quotes around a header remain part of the key.
  for (std::string_view h : SplitFields(lines[0])) header.emplace_back(h);
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string_view> values = SplitFields(lines[i]);
    // Drops blank lines and rows with an empty first field; a first field of "" still holds its
    // two quote characters here, so that row is kept.
    if (values.empty() || values[0].empty()) continue;
    CsvRow row;
    // A short row simply lacks the missing keys, and values beyond the last header are dropped. If
    // a header occurs twice, the later column wins.
    for (size_t j = 0; j < header.size() && j < values.size(); ++j) {
      row[header[j]] = ParseField(values[j]);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace Kelto::Localization

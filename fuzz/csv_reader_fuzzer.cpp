// CSVReader::Read over any bytes: never throws, and every row keeps within
// the header's columns.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "localization/csv_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using Kelto::Localization::CSVReader;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto rows = CSVReader::Read(text);
  const auto lines = CSVReader::SplitLines(text);
  // The header takes one of the lines, so n rows need at least n + 1 lines: three lines allow two
  // rows at most.
  if (rows.size() + 1 > lines.size() && !rows.empty()) std::abort();
  // An empty text may give no lines at all, so lines[0] is read only when there is one.
  const size_t columns = lines.empty() ? 0 : CSVReader::SplitFields(lines[0]).size();
  for (const auto& row : rows) {
    if (row.size() > columns) std::abort();
    for (const auto& [key, value] : row) (void)CSVReader::ToText(value);
  }
  return 0;
}

// Replays the committed fuzz corpus (fuzz/corpus) through the parsers under
// the contracts the fuzz targets check: a result or the documented error,
// never anything else. The long fuzz runs live outside the test suite.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/argument_error.h"
#include "localization/csv_reader.h"
#include "localization/localization_text.h"
#include "services/analytics_manager.h"
#include "tests/common/world.h"

namespace {

namespace fs = std::filesystem;
using Kelto::TextFormat;
using Kelto::Localization::CSVReader;
using Kelto::Localization::LocalizationText;
using Kelto::Localization::TextParseError;

// Reads every file of the folder as raw bytes; binary mode keeps line endings untouched. The order
// of directory entries is unspecified, so no test may rely on it. A missing folder throws, and an
// empty one gives an empty vector, which the tests reject so that they cannot pass without input.
std::vector<std::string> Corpus(const std::string& name) {
  const fs::path folder = fs::path(BRUMO_SOURCE_DIR) / "fuzz/corpus" / name;
  std::vector<std::string> inputs;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return inputs;
}

TEST(TextParsersCorpus, CommaSeparatedInputsReadWithoutErrors) {
  const auto inputs = Corpus("csv_reader");
  ASSERT_FALSE(inputs.empty());
  for (const std::string& input : inputs) {
    const auto rows = CSVReader::Read(input);
    const auto lines = CSVReader::SplitLines(input);
    // The first line is the header, so three lines give at most two rows.
    EXPECT_LT(rows.size(), std::max<size_t>(lines.size(), 1));
    const size_t columns = CSVReader::SplitFields(lines[0]).size();
    // A row may be shorter than the header but never longer.
    for (const auto& row : rows) EXPECT_LE(row.size(), columns);
  }
}

TEST(TextParsersCorpus, TablesParseOrFailWithTheParseErrorInEveryFormat) {
  testing_support::World world;  // the lookups log
  const auto inputs = Corpus("text_table");
  ASSERT_FALSE(inputs.empty());
  for (const std::string& input : inputs) {
    if (input.empty()) continue;
    // The first byte picks the format and the rest is the text. The unsigned cast keeps the
    // remainder from going negative: byte 255 gives 255 % 7 = 3, where a signed char would give
    // -1.
    const auto format = static_cast<TextFormat>(static_cast<unsigned char>(input[0]) % 7);
    std::shared_ptr<LocalizationText> table;
    try {
      const bool ok = LocalizationText::TryParse(input.substr(1), format, table, "English");
      EXPECT_EQ(ok, static_cast<bool>(table));
    } catch (const TextParseError&) {
      // A parse that throws must leave the pointer null, as it was before the call.
      EXPECT_FALSE(table);
    }
  }
}

TEST(TextParsersCorpus, AnalyticsTextsConvertOrRaiseTheArgumentError) {
  testing_support::World world;
  const auto inputs = Corpus("analytics_fields");
  ASSERT_FALSE(inputs.empty());
  for (const std::string& input : inputs) {
    // An error of another type escapes the handler and fails the test. The text converted back is
    // dropped, since only the absence of such an error counts.
    try {
      const auto fields = Kelto::AnalyticsManager::ConvertStringToFieldss(input);
      (void)Kelto::AnalyticsManager::ConvertFieldsToString(&fields);
    } catch (const Kelto::ArgumentError&) {
    }
  }
}

}  // namespace
